#include "engine/model/compartment_tables.h"

namespace brennic {

const CompartmentArray half_time_he = {1.88,  3.02,  4.72,  6.99,   10.21,  14.48,  20.53,  29.11,
                                       41.20, 55.19, 70.69, 90.34, 115.29, 147.42, 188.24, 240.03};
const CompartmentArray half_time_n2 = {5.0,   8.0,   12.5,  18.5,  27.0,  38.3,  54.3,  77.0,
                                       109.0, 146.0, 187.0, 239.0, 305.0, 390.0, 498.0, 635.0};

const CompartmentArray k_he = {
    0.368695308808481,  0.229518933960247,  0.146853216220327,   0.0991626867753855,
    0.0678890480470073, 0.0478692804254106, 0.0337626488338989,  0.0238113081607676,
    0.0168239606932025, 0.012559289374161,  0.0098054488691462,  0.00767264977374303,
    0.00601220557342306, 0.00470185307665137, 0.0036822523404162, 0.00288775228329769};

const CompartmentArray k_n2 = {
    0.138629436111989,   0.0866433975699931,  0.0554517744447956,  0.0374674151654024,
    0.0256721177985165,  0.0180978376125312,  0.0127651414467762,  0.00900191143584344,
    0.00635914844550408, 0.00474758342849277, 0.00370666941475906, 0.00290019740820061,
    0.00227261370675392, 0.00177730046297422, 0.0013918618083533,  0.00109157036308653};

namespace {

CompartmentArray inverted(const CompartmentArray& k) {
  CompartmentArray inverse{};
  for (int i = 0; i < kCompartments; ++i) inverse[i] = 1.0 / k[i];
  return inverse;
}

}  // namespace

const CompartmentArray inv_k_he = inverted(k_he);
const CompartmentArray inv_k_n2 = inverted(k_n2);

}  // namespace brennic
