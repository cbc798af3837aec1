// Not allowed: the texts of a schedule know nothing of the scenarios above them.
#include "contingency/scenario.h"
