// Not allowed: the contingencies are standard C++ only.
#include <QString>
