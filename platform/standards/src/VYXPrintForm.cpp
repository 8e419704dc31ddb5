#include <VYXPrintForm.h>

VYXList<VYXPrintForm>& VYXPrintForm::GetStandardForms() {
  static VYXList<VYXPrintForm> forms = {
      {"A0 ISO", 841, 1189},    {"A1 ISO", 594, 841},
      {"A2 ISO", 420, 594},     {"A3 ISO", 297, 420},
      {"A4 ISO", 210, 297},     {"A ANSI", 215.9, 279.4},
      {"B ANSI", 279.4, 431.8}, {"C ANSI", 431.8, 558.8},
      {"D ANSI", 558.8, 863.6}, {"E ANSI", 863.6, 1117.6},
      {"F ANSI", 711.2, 1016},  {"Letter", 215.9, 279.4},
      {"Legal", 215.9, 355.6},  {"J U.S.Standard", 863.6, 4470.4, true},
  };
  return forms;
}
