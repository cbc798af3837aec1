// Refused: the command flows come before the slate that prints their results.
#include "slate/slate_content.h"
