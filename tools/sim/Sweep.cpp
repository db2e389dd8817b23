// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sweep.h"

#include "entry/EntryCheck.h"
#include "model/Equilibrium.h"
#include "model/WorkingArithmetic.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace tavrolin {
namespace {

// Bounds far beyond any temperature, small enough that no sum or product of
// them leaves 64 bits: at most 10^12 units of the last place each way.
constexpr int kMaxPlaces = 6;
constexpr std::size_t kMaxWholeDigits = 6;
constexpr std::size_t kMaxTemperatures = 10000;

struct Decimal {
    std::int64_t Units = 0; // the value times 10^Places
    int Places = 0;
};

// [+-]digits[.digits], at most kMaxPlaces decimals.
std::optional<Decimal> ReadDecimal(std::string_view text) {
    Decimal result;
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if ((whole.empty() && fraction.empty()) || whole.size() > kMaxWholeDigits ||
        fraction.size() > kMaxPlaces || (point != std::string_view::npos && fraction.empty())) {
        return std::nullopt;
    }
    for (const std::string_view digits : {whole, fraction}) {
        for (const char c : digits) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            result.Units = result.Units * 10 + (c - '0');
        }
    }
    result.Places = static_cast<int>(fraction.size());
    if (negative) {
        result.Units = -result.Units;
    }
    return result;
}

std::int64_t Scaled(const Decimal& value, int places) {
    std::int64_t units = value.Units;
    for (int place = value.Places; place < places; ++place) {
        units *= 10;
    }
    return units;
}

std::string DecimalText(std::int64_t units, int places) {
    const bool negative = units < 0;
    std::string digits = std::to_string(negative ? -units : units);
    if (places > 0) {
        if (digits.size() <= static_cast<std::size_t>(places)) {
            digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.') {
            digits.pop_back();
        }
    }
    return (negative && digits != "0" ? "-" : "") + digits;
}

// K and Q as the table writes them; empty where there is none.
std::string TableText(const std::optional<Working>& value) {
    return value ? TableDecimal(*value) : std::string();
}

} // namespace

std::optional<std::vector<std::string>> SweepTemperatures(std::string_view range,
                                                          std::string& problem) {
    const std::size_t first = range.find(':');
    const std::size_t second = first == std::string_view::npos ? first : range.find(':', first + 1);
    std::optional<Decimal> from;
    std::optional<Decimal> to;
    std::optional<Decimal> step;
    if (second != std::string_view::npos) {
        from = ReadDecimal(range.substr(0, first));
        to = ReadDecimal(range.substr(first + 1, second - first - 1));
        step = ReadDecimal(range.substr(second + 1));
    }
    if (!from || !to || !step) {
        problem = "--sweep wants FROM:TO:STEP, three decimal numbers with at most " +
                  std::to_string(kMaxWholeDigits) + " digits before the point and " +
                  std::to_string(kMaxPlaces) + " after, got \"" + std::string(range) + "\"";
        return std::nullopt;
    }
    const int places = std::max({from->Places, to->Places, step->Places});
    const std::int64_t start = Scaled(*from, places);
    const std::int64_t end = Scaled(*to, places);
    const std::int64_t stride = Scaled(*step, places);
    if (stride <= 0 || end < start) {
        problem = "--sweep needs STEP above 0 and TO not below FROM";
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(end - start) / static_cast<std::uint64_t>(stride) >=
        kMaxTemperatures) {
        problem =
            "--sweep would run more than " + std::to_string(kMaxTemperatures) + " temperatures";
        return std::nullopt;
    }
    std::vector<std::string> temperatures;
    for (std::int64_t units = start; units <= end; units += stride) {
        temperatures.push_back(DecimalText(units, places));
    }
    return temperatures;
}

int WriteSweepTable(std::ostream& out, std::ostream& err, const std::vector<std::string>& values,
                    const std::vector<std::string>& temperatures, TableValues tableValues,
                    StepLength steps) {
    std::vector<TReactionState> entered(temperatures.size());
    for (std::size_t i = 0; i < temperatures.size(); ++i) {
        const EntryTexts texts{values[0], values[1], values[2], temperatures[i]};
        if (const auto refusal = AcceptEntries(texts, entered[i])) {
            err << refusal->Message << '\n';
            return 2;
        }
        entered[i].Steps = steps;
    }
    out << "temperature,h2,i2,hi,k,q,status\n";
    for (std::size_t i = 0; i < temperatures.size(); ++i) {
        const RunEnd end = RunModel(entered[i]);
        const TReactionState& last = end.Final;
        out << temperatures[i] << ',' << TableValue(last.ConcH2, tableValues) << ','
            << TableValue(last.ConcI2, tableValues) << ',' << TableValue(last.ConcHI, tableValues)
            << ',' << TableText(EquilibriumConstant(last)) << ','
            << TableText(ReactionQuotient(last)) << ','
            << (!end.Ok             ? kStepFailed
                : end.WentBelowZero ? kStepNegative
                                    : kStepOk)
            << '\n';
    }
    return 0;
}

} // namespace tavrolin
