#pragma once
// The skill sheets: each title as the viewer lists it, with the file name of
// its picture in the Pictures folder beside the application. The build reads
// this table too, to know which sheet pictures the art generator draws: keep
// one entry per line in this exact form. Macros only, so the art generator
// can include it without the program's libraries.
#define QUORVANE_SKILL_SHEETS(X)                                                                   \
  X("Patient Assessment/Management - Medical", "Med.jpg")                                         \
  X("Patient Assessment/Management - Trauma", "Tra.jpg")                                          \
  X("Cardiac Arrest Management/AED", "Card.jpg")                                                  \
  X("Bag Valve Mask - Apneac Patient", "Bag.jpg")                                                 \
  X("Spinal Immobilzation - Supine Patient", "Board.jpg")                                         \
  X("Spinal Immobilzation - Seated Patient", "KED.jpg")                                           \
  X("Immobilization Skills - Long Bone Injury", "LongBone.jpg")                                   \
  X("Immobilization Skills - Joint Injury", "JointInjury.jpg")                                    \
  X("Immobilization Skills - Traction Splints", "Traction.jpg")                                   \
  X("Bleeding Control / Shock Management", "Bleeding.jpg")                                        \
  X("Airway, Oxygen, And Ventilation Skills Upper Airway Adjucts And Suction", "Airway.jpg")      \
  X("Mouth To Mask With Supplemental Oxygen", "Mouth.jpg")                                        \
  X("Oxygen Administration", "O2.jpg")                                                            \
  X("Ventilation Management - Endotracheal", "Edo.jpg")                                           \
  X("Ventilation Management - Dual Lumen Insertion", "Dual.jpg")                                  \
  X("Ventilation Management - Esophageal Obturator Airway Insertion", "Eso.jpg")
