#include "common/format/DateTime.h"

#include <array>
#include <stdexcept>

#include "common/format/FormatError.h"

namespace ZazeZode::Common {

namespace {

// Days since 0001-01-01 of a proleptic Gregorian date, and back (era-based arithmetic:
// 400-year eras of 146097 days, years counted from March so leap days fall at the end).
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;

std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719'468 + DaysBeforeUnixEpoch;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t days) {
    days += 719'468 - DaysBeforeUnixEpoch;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year =
        static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

std::string_view StandardPattern(char letter) {
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            throw FormatError(std::string("Unknown date and time format '") + letter + "'");
    }
}

void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        throw std::out_of_range("DateTime components out of range");
    }
    ticks_ = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) *
                 TimeSpan::TicksPerDay +
             hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const std::int64_t sinceUnixEpoch =
        std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count();
    return DateTime(DaysBeforeUnixEpoch * TimeSpan::TicksPerDay, DateTimeKind::Utc)
        .Add(TimeSpan(sinceUnixEpoch));
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}

int DateTime::DayOfYear() const {
    const std::int64_t days = ticks_ / TimeSpan::TicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::Add(TimeSpan span) const {
    const std::int64_t delta = span.Ticks();
    if (delta > 0 && ticks_ > MaxTicks - delta) return DateTime(MaxTicks, kind_);
    if (delta < 0 && ticks_ < -delta) return DateTime(0, kind_);
    return DateTime(ticks_ + delta, kind_);
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "G";
    if (format.size() == 1) format = StandardPattern(format[0]);

    const Civil civil = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    const std::int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == ch) ++run;
        switch (ch) {
            case 'y':
                if (run <= 2) {
                    AppendPadded(out, civil.year % 100, static_cast<int>(run));
                } else {
                    AppendPadded(out, civil.year, static_cast<int>(run));
                }
                break;
            case 'M':
                if (run <= 2) {
                    AppendPadded(out, civil.month, static_cast<int>(run));
                } else {
                    const std::string_view name =
                        MonthNames[static_cast<std::size_t>(civil.month - 1)];
                    out += run == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'd':
                if (run <= 2) {
                    AppendPadded(out, civil.day, static_cast<int>(run));
                } else {
                    const std::string_view name = DayNames[static_cast<std::size_t>(DayOfWeek())];
                    out += run == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'H':
                AppendPadded(out, Hour(), run >= 2 ? 2 : 1);
                break;
            case 'h':
                AppendPadded(out, Hour() % 12 == 0 ? 12 : Hour() % 12, run >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendPadded(out, Minute(), run >= 2 ? 2 : 1);
                break;
            case 's':
                AppendPadded(out, Second(), run >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                if (run > 7) throw FormatError("More than seven fraction digits in a date format");
                std::string digits;
                AppendPadded(digits, fraction, 7);
                digits.resize(run);
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // An empty fraction takes its decimal point with it.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                const std::string_view marker = Hour() < 12 ? "AM" : "PM";
                out += run == 1 ? marker.substr(0, 1) : marker;
                break;
            }
            case 'K':
                for (std::size_t k = 0; k < run; ++k) out += kind_ == DateTimeKind::Utc ? "Z" : "";
                break;
            case 'z':
                out += run == 1 ? "+0" : run == 2 ? "+00" : "+00:00";
                break;
            case '\'':
            case '"': {
                const std::size_t end = format.find(ch, i + 1);
                if (end == std::string_view::npos)
                    throw FormatError("Unterminated quote in a date format");
                out += format.substr(i + 1, end - i - 1);
                run = end - i + 1;
                break;
            }
            case '\\':
                if (i + 1 < format.size()) out += format[i + 1];
                run = 2;
                break;
            case '%':
                run = 1;
                break;
            default:
                out.append(run, ch);
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace ZazeZode::Common
