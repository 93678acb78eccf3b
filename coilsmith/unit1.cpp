// The three button handlers of the quick-design form.
#include "coilsmith/unit1.h"

#include <functional>
#include <initializer_list>

#include "platform/vcl/checked_sqrt.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/float_text.h"
#include "platform/vcl/trapped_double.h"

using namespace vcl;

namespace {

// A box's text as a number; a text that does not convert fails the step.
TrappedDouble read(const TEdit* box) { return StrToFloat(box->Text()); }

// One guarded step: a formula over the boxes and the box it writes.
struct Step {
    TEdit* result;
    std::function<TrappedDouble()> formula;
};

// Runs the steps in order, each writing its result as text before the next
// one reads it back. A step that fails (a text that does not convert, a
// division by zero, an invalid operation, an overflow) ends the run without
// a message; its box and the boxes of all later steps are emptied, so that
// no old result stands beside the new inputs as if it had been computed.
void runSteps(std::initializer_list<Step> steps) {
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        try {
            step->result->SetText(FloatToStr(step->formula().value()));
        } catch (const Exception&) {
            for (auto later = step; later != steps.end(); ++later) later->result->SetText("");
            return;
        }
    }
}

}  // namespace

void TForm1::zeroClick() {
    for (TEdit* box : {ACVmin, ACVmax, Vo, Io, efficiency, f,  Vf, Dmax, Bm, Ae, DCVmin, DCVmax,
                       n,      Pin,    T,  Np, Dp,         Ns, Ds, Lp,   X1, D1, X2,     D2})
        box->SetText("0");
}

void TForm1::countClick() {
    runSteps({
        {DCVmin, [this] { return read(ACVmin) * 1.1; }},
        {DCVmax, [this] { return read(ACVmax) * 1.4; }},
        {n,
         [this] {
             const TrappedDouble dcvMin = read(DCVmin), vo = read(Vo), vf = read(Vf);
             const TrappedDouble dmax = read(Dmax);
             return dcvMin / (vo + vf) * (dmax / (1 - dmax));
         }},
        {Pin,
         [this] {
             const TrappedDouble vo = read(Vo), io = read(Io), eff = read(efficiency);
             return vo * io / eff;
         }},
        {T, [this] { return 1 / (read(f) * 1000); }},
        {Np,
         [this] {
             const TrappedDouble dcvMax = read(DCVmax), freq = read(f), bm = read(Bm);
             const TrappedDouble ae = read(Ae);
             return 10000 * dcvMax / (freq * 4000 * bm * ae);
         }},
        // 4 A/mm² on the average input current; 1.13 turns the copper area
        // into a diameter.
        {Dp,
         [this] {
             const TrappedDouble pin = read(Pin), dcvMin = read(DCVmin);
             return sqrt(pin / dcvMin * 0.25) * 1.13;
         }},
        {Ns,
         [this] {
             const TrappedDouble np = read(Np), ratio = read(n);
             return np / ratio;
         }},
        {Ds, [this] { return sqrt(read(Io) * 0.25) * 1.13; }},
        // X is the minimum DC input times the duty ratio at which it balances
        // the reflected output voltage k × v.
        {Lp,
         [this] {
             const TrappedDouble a = read(DCVmin), k = read(n), v = read(Vo), t = read(T);
             const TrappedDouble p = read(Pin);
             const TrappedDouble x = a * k * v / (a + k * v);
             return x * x * t * 1000 / (p * 2);
         }},
    });
}

void TForm1::count2Click() {
    // The copper area each target strand must carry, turned back into a
    // diameter; c is the reciprocal of the same 3.1415926.
    runSteps({{D2, [this] {
                   const TrappedDouble x1 = read(X1), d1 = read(D1), x2 = read(X2);
                   const TrappedDouble r = d1 * 0.5;
                   const TrappedDouble area = r * r * 3.1415926 * x1 / x2;
                   const TrappedDouble c = 0.31830989161357204;
                   return 2 * sqrt(area * c);
               }}});
}
