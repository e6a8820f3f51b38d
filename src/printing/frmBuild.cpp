/*
 * Defines only the constructor, which hands its base the object name "frmBuild" and the window
 * title.
 */
#include "printing/frmBuild.h"

frmBuild::frmBuild() : StandInWindow("frmBuild", "Vantrel Printing Center") {}
