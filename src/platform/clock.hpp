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
};

class RealClock final : public Clock {
public:
    std::int32_t segundos() override;
    Hora hora() override;
    Fecha fecha() override;
    std::uint32_t ticks() override;
};

class VirtualClock final : public Clock {
public:
    std::int32_t segundos() override;
    Hora hora() override;
    Fecha fecha() override;
    std::uint32_t ticks() override;
    void avanzar(int milisegundos) override;
    bool virtual_() const override { return true; }
    // Milliseconds since 2000-01-01 12:00:00.
    std::int64_t ms() const { return ms_; }

private:
    std::int64_t ms_ = 0;
};

}  // namespace plat
