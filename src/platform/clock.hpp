#pragma once
// Calendar time, time of day, date and the 18.2 Hz tick counter.  The
// virtual clock starts at 2000-01-01 12:00:00.00 and only moves when the
// game lets time pass, which makes a run reproducible.

#include <cstdint>

namespace plat {

struct Hora {
    int horas = 0, minutos = 0, segundos = 0, centesimas = 0;
};
struct Fecha {
    int anio = 2000, mes = 1, dia = 1;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Calendar time in whole seconds.
    virtual std::int32_t segundos() = 0;
    virtual Hora hora() = 0;
    virtual Fecha fecha() = 0;
    // Ticks of about 18.2 a second since midnight.
    virtual std::uint32_t ticks() = 0;
    // Lets time pass (virtual clock); the real clock ignores it.
    virtual void avanzar(int /*milisegundos*/) {}
    virtual bool virtual_() const { return false; }
    // Calendar time in milliseconds, and the local time's offset from UTC
    // in seconds (what a recording needs to give a replay the same clock).
    virtual std::int64_t milisegundos() { return static_cast<std::int64_t>(segundos()) * 1000; }
    virtual std::int32_t desfase_local() { return 0; }
};

class RealClock final : public Clock {
public:
    std::int32_t segundos() override;
    Hora hora() override;
    Fecha fecha() override;
    std::uint32_t ticks() override;
    std::int64_t milisegundos() override;
    std::int32_t desfase_local() override;
};

class VirtualClock final : public Clock {
public:
    std::int32_t segundos() override;
    Hora hora() override;
    Fecha fecha() override;
    std::uint32_t ticks() override;
    void avanzar(int milisegundos) override;
    bool virtual_() const override { return true; }
    std::int64_t milisegundos() override;
    // Milliseconds since 2000-01-01 12:00:00.
    std::int64_t ms() const { return ms_; }

private:
    std::int64_t ms_ = 0;
};

// The calendar of a clock that knows its milliseconds and local offset.
Hora hora_local(std::int64_t ms_calendario, std::int32_t desfase_s);
Fecha fecha_local(std::int64_t ms_calendario, std::int32_t desfase_s);
std::uint32_t ticks_locales(std::int64_t ms_calendario, std::int32_t desfase_s);

// The date and time of day on this machine's calendar (its time zone as
// it was then) of a moment given in nanoseconds of calendar time, such as
// a file's time of writing.
void momento_local(std::int64_t nanosegundos, Fecha& fecha, Hora& hora);

}  // namespace plat
