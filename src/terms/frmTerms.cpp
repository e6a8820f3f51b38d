#include "terms/frmTerms.h"

frmTerms::frmTerms() : StandInWindow("frmTerms", "Terminology Library") {}
