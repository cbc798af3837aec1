// Not allowed: the engine is standard C++ only.
#include <QString>
