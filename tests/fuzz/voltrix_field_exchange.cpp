// The read of a real edit control as the field exchange sees it: the first
// 31 characters of whatever was typed. Checked: the control gives at most 31
// characters; blanks up to the 31 change no verdict; and whatever follows the
// 31st character, the verdict stays that of the 31.
#include <QApplication>
#include <QLineEdit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/dialog/afx.h"
#include "platform/dialog/number_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

constexpr int kExchangeBufferChars = 32;  // as the field exchange reads
QLineEdit* field = nullptr;

std::string seenAfterTyping(const std::string& typed) {
    CWnd control(field);
    control.SetWindowText(typed);
    return control.GetWindowText(kExchangeBufferChars);
}

bool sameVerdict(std::optional<float> a, std::optional<float> b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || std::memcmp(&*a, &*b, sizeof(float)) == 0;
}

std::string verdict(std::optional<float> v) {
    return v ? "accepted as " + platform::formatG6(*v) : std::string("rejected");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "fuzz_voltrix_field_exchange";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    field = new QLineEdit;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), size);
    const std::string seen = seenAfterTyping(typed);
    const QString seenText = QString::fromStdString(seen);
    FUZZ_CHECK(seenText.size() <= kExchangeBufferChars - 1, typed,
               "the exchange saw " + std::to_string(seenText.size()) + " characters");
    const std::optional<float> read = platform::parseFieldText(seen);

    // Blanks up to the 31st character, then anything at all.
    const int room = kExchangeBufferChars - 1 - int(seenText.size());
    const std::string filled = seen + std::string(std::size_t(std::max(room, 0)), ' ');
    const std::optional<float> readFilled = platform::parseFieldText(seenAfterTyping(filled));
    FUZZ_CHECK(sameVerdict(readFilled, read), typed,
               "alone " + verdict(read) + ", filled with blanks " + verdict(readFilled));
    for (const char* tail :
         {"x", "0", " ", "1e5", "９", "99999999999999999999999999999999999999"}) {
        const std::string padded = filled + tail;
        const std::string seenPadded = seenAfterTyping(padded);
        FUZZ_CHECK(seenPadded == seenAfterTyping(filled), typed,
                   std::string("the tail ") + tail + " reached the exchange");
        FUZZ_CHECK(sameVerdict(platform::parseFieldText(seenPadded), readFilled), typed,
                   std::string("the tail ") + tail + " changed the verdict");
    }
    return 0;
}
