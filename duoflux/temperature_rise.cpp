#include "duoflux/temperature_rise.h"

#include "platform/forms_runtime/basic_math.h"

namespace duoflux {

using forms::Num;

double temperatureRise(double copperLoss, double areaProduct) {
    const Num surface = Num(41.3).times(Num(areaProduct).sqrt());
    const Num rise = Num(450).times(forms::power(Num(copperLoss).over(surface).value(), 0.826));
    return rise.times(10).plus(0.5).floor().over(10).value();
}

}  // namespace duoflux
