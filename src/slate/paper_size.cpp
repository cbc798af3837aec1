#include "slate/paper_size.h"

namespace brennic {

QPageSize page_size(PaperSize paper) {
  return QPageSize(paper == PaperSize::letter ? QPageSize::Letter : QPageSize::A4);
}

}  // namespace brennic
