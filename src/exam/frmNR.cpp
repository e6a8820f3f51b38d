#include "exam/frmNR.h"

frmNR::frmNR() : StandInWindow("frmNR", "National Registry Simulated Exam") {}
