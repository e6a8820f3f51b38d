#include "exam/frmSkill.h"

frmSkill::frmSkill() : StandInWindow("frmSkill", "National Registry Skill Sheets") {}
