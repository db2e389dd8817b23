#include "RunTable.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace tavrolin {
namespace {

constexpr int kStepCount = 1200;

std::string FormatValue(const SixByteReal& value, TableValues values) {
    if (values == TableValues::Bytes) {
        static constexpr std::string_view kHex = "0123456789ABCDEF";
        std::string text;
        for (const std::uint8_t byte : value.Bytes) {
            text += kHex[byte >> 4];
            text += kHex[byte & 0x0F];
        }
        return text;
    }
    return TableDecimal(LoadSixByteReal(value));
}

void WriteRow(std::ostream& out, int step, const TReactionState& s, bool ok, TableValues values) {
    out << step << ',' << s.ElapsedSeconds;
    for (const SixByteReal* value :
         {&s.ConcH2, &s.ConcI2, &s.ConcHI, &s.RateForward, &s.RateReverse}) {
        out << ',' << FormatValue(*value, values);
    }
    out << ',' << (ok ? "ok" : "failed") << '\n';
}

} // namespace

std::string TableDecimal(long double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 10);
    return {buffer.data(), result.ptr};
}

void WriteRunTable(std::ostream& out, TReactionState entered, TableValues values) {
    InitReaction(entered);
    out << "step,seconds,h2,i2,hi,rate_forward,rate_reverse,status\n";
    WriteRow(out, 0, entered, true, values);
    for (int step = 1; step <= kStepCount; ++step) {
        const bool ok = StepReaction(entered);
        WriteRow(out, step, entered, ok, values);
        if (!ok) {
            break;
        }
    }
}

} // namespace tavrolin
