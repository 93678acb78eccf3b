#include "shell/converter_calc_app.h"

CConverterCalcApp theApp;

int main(int argc, char** argv) { return theApp.Run(argc, argv); }
