// Not allowed: the engine writes numbers, never texts.
#include "results/row_texts.h"
