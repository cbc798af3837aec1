// Refused: the slate is painted without widgets, so that the command line can write it.
#include <QWidget>
