#include "core/seccion_globales.h"

namespace zv {

float AnchoSeccion = 0;
float CantoSeccion = 0;
float Recub = 0;
float Fck = 0;
float Fyk = 0;
float Fcd = 0;
float Fyd = 0;
float CoefFcd = 0;
float AnchoNervio = 0;
float CantoAla = 0;
float AnchoAla = 0;

float GammaG = 0;
float GammaQ = 0;

float ProfBloque = 0;
float BrazoPalanca = 0;
double CantoUtil = 0;
double InerciaBruta = 0;

}  // namespace zv
