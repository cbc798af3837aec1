// Refused: a picture is painted without widgets, so that it can be exported without them.
#include <QWidget>
