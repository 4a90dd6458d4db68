/*
 * Turns clock readings into times of day, dates and tick counts. The real clock asks the system
 * and its time zone; the virtual one derives everything from a single millisecond count that
 * starts at noon. Both reduce the time to milliseconds since midnight, which shared helpers split
 * or scale. The free functions at the end do the same for a given calendar time and offset.
 */
#include "platform/clock.hpp"

#include <chrono>
#include <ctime>

namespace plat {

namespace {
// 2000-01-01 12:00:00 UTC as calendar time.
constexpr std::int64_t INICIO_VIRTUAL = 946728000;
constexpr std::int64_t MS_DIA = 24LL * 3600 * 1000;
constexpr std::int64_t MS_MEDIODIA = 12LL * 3600 * 1000;

std::uint32_t ticks_de(std::int64_t ms_desde_medianoche) {
    // 1193180 / 65536 ticks a second, as the PC timer counts.
    return static_cast<std::uint32_t>(ms_desde_medianoche * 1193180 / 65536 / 1000);
}

// The hours are not reduced modulo 24, so the argument must lie within one day: 45296780 gives
// 12:34:56.78.
Hora hora_de(std::int64_t ms_desde_medianoche) {
    Hora h;
    h.horas = static_cast<int>(ms_desde_medianoche / 3600000);
    h.minutos = static_cast<int>(ms_desde_medianoche / 60000 % 60);
    h.segundos = static_cast<int>(ms_desde_medianoche / 1000 % 60);
    h.centesimas = static_cast<int>(ms_desde_medianoche / 10 % 100);
    return h;
}

std::int64_t ms_locales_desde_medianoche() {
    using namespace std::chrono;
    // One reading serves both the seconds and the milliseconds; two could straddle a second and
    // disagree.
    auto ahora = system_clock::now();
    std::time_t t = system_clock::to_time_t(ahora);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto ms = duration_cast<milliseconds>(ahora.time_since_epoch()).count() % 1000;
    return (tm.tm_hour * 3600LL + tm.tm_min * 60LL + tm.tm_sec) * 1000 + ms;
}
}  // namespace

std::int32_t RealClock::segundos() { return static_cast<std::int32_t>(std::time(nullptr)); }

Hora RealClock::hora() { return hora_de(ms_locales_desde_medianoche()); }

Fecha RealClock::fecha() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return Fecha{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::uint32_t RealClock::ticks() { return ticks_de(ms_locales_desde_medianoche()); }

std::int64_t RealClock::milisegundos() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int32_t RealClock::desfase_local() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return static_cast<std::int32_t>(tm.tm_gmtoff);
}

std::int32_t VirtualClock::segundos() { return static_cast<std::int32_t>(INICIO_VIRTUAL + ms_ / 1000); }

// The count starts at noon, so twelve hours of advance wrap to 00:00, just as the date moves on to
// 2 January.
Hora VirtualClock::hora() { return hora_de((MS_MEDIODIA + ms_) % MS_DIA); }

Fecha VirtualClock::fecha() {
    std::time_t t = static_cast<std::time_t>(INICIO_VIRTUAL + ms_ / 1000);
    std::tm tm{};
    // UTC keeps the date the same whatever the machine's time zone.
    gmtime_r(&t, &tm);
    return Fecha{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::uint32_t VirtualClock::ticks() { return ticks_de((MS_MEDIODIA + ms_) % MS_DIA); }

void VirtualClock::avanzar(int milisegundos) {
    // Zero and negative steps are ignored, so this clock never runs backwards.
    if (milisegundos > 0) ms_ += milisegundos;
}

std::int64_t VirtualClock::milisegundos() { return INICIO_VIRTUAL * 1000 + ms_; }

namespace {
std::int64_t ms_locales(std::int64_t ms_calendario, std::int32_t desfase_s) {
    return ms_calendario + static_cast<std::int64_t>(desfase_s) * 1000;
}
// The remainder of a negative number is negative in C++, hence the second step: -1 becomes
// 86399999, the last millisecond of the day before.
std::int64_t en_el_dia(std::int64_t ms) { return ((ms % MS_DIA) + MS_DIA) % MS_DIA; }
}  // namespace

Hora hora_local(std::int64_t ms_calendario, std::int32_t desfase_s) {
    return hora_de(en_el_dia(ms_locales(ms_calendario, desfase_s)));
}

Fecha fecha_local(std::int64_t ms_calendario, std::int32_t desfase_s) {
    std::int64_t ms = ms_locales(ms_calendario, desfase_s);
    // Taking off the time of day leaves an exact midnight, so the division rounds nothing, even
    // before 1970. The offset is already added, which is why gmtime_r follows.
    std::time_t t = static_cast<std::time_t>((ms - en_el_dia(ms)) / 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return Fecha{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::uint32_t ticks_locales(std::int64_t ms_calendario, std::int32_t desfase_s) {
    return ticks_de(en_el_dia(ms_locales(ms_calendario, desfase_s)));
}

void momento_local(std::int64_t nanosegundos, Fecha& fecha, Hora& hora) {
    // Whole seconds, rounded down also before 1970.
    std::int64_t s = nanosegundos / 1000000000;
    // Division truncates towards zero: -1 ns gives 0 with a negative remainder, and belongs to
    // second -1.
    if (nanosegundos % 1000000000 < 0) --s;
    const std::time_t t = static_cast<std::time_t>(s);
    std::tm tm{};
    localtime_r(&t, &tm);
    fecha = Fecha{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
    hora = Hora{tm.tm_hour, tm.tm_min, tm.tm_sec, 0};
}

}  // namespace plat
