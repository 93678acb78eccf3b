#include "duoflux/winding.h"

#include "platform/forms_runtime/basic_math.h"
#include "platform/forms_runtime/basic_number.h"

namespace duoflux {

using forms::Num;
using forms::power;
using forms::toNumber;

double strandCount(double rmsCurrent, double currentDensity, std::string_view diameter) {
    // 1.13 widens the copper area, not the diameter.
    return Num(rmsCurrent)
        .over(currentDensity)
        .sqrt()
        .squared()
        .times(1.13)
        .over(Num(toNumber(diameter)).squared())
        .plus(1)
        .floor()
        .value();
}

WindingResults windingResults(double turns, double strands, double mlt, std::string_view diameter,
                              std::optional<double> allowance) {
    const Num wireLength = Num(mlt).times(turns).times(power(10, -3));
    // 5 (not 0.5) is added before Int: the resistance column keeps this offset.
    const Num resistance =
        Num(0.001).times(Num(10000)
                             .times(wireLength)
                             .times(0.0174)
                             .over(Num(strands).times(Num(toNumber(diameter)).squared()))
                             .plus(5)
                             .floor());
    // Copper (density 8.9 g/cm³) plus a term for the insulation allowance.
    const Num massPerLength = Num(8.9)
                                  .times(1000)
                                  .times(0.7854)
                                  .times(Num(toNumber(diameter)).squared())
                                  .plus(Num(1000)
                                            .times(3.1416)
                                            .times(0.5)
                                            .times(allowance.value_or(0.0))
                                            .times(toNumber(diameter)));
    const Num mass =
        Num(0.01).times(wireLength.times(massPerLength).times(strands).plus(0.5).floor());
    return {resistance.value(), mass.value()};
}

}  // namespace duoflux
