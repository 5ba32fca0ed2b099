#pragma once

#include <atomic>

// A service of the outside world that a test can take over: while a Takeover lives, Current() answers its object.
template <typename Service>
class Seam {
public:
    class Takeover {
    public:
        explicit Takeover(Service& service) : m_former(s_current.exchange(&service)) {}
        Takeover(const Takeover&) = delete;
        Takeover& operator=(const Takeover&) = delete;
        ~Takeover() { s_current = m_former; }

    private:
        Service* m_former;
    };

    static Service& Current(Service& usual)
    {
        Service* const service = s_current;
        return service ? *service : usual;
    }

private:
    static inline std::atomic<Service*> s_current;
};
