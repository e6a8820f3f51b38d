// Pictures and videos of the shown question.
#include "quiz/layout/frmMain.h"
