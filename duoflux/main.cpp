#include <memory>

#include "duoflux/form1.h"
#include "duoflux/program_info.h"

int main(int argc, char** argv) {
    return forms::run(argc, argv, duoflux::programInfo(),
                      [] { return std::make_unique<duoflux::Form1>(); });
}
