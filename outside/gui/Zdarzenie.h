// An event block of a control or window (activate, bZmiana, selected, itemSelected, close,
// ...): a typed closure that may take none, one or two values, or all of them as a span.
// Copies share the block, so two members given the same block can be told to be the same.
#pragma once

#include "runtime/Value.h"

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <utility>

namespace gui {

class Zdarzenie {
public:
    Zdarzenie() = default;
    Zdarzenie(std::nullptr_t) {}  // NOLINT: "no block"

    template <class F>
        requires(!std::same_as<std::decay_t<F>, Zdarzenie> && !std::same_as<std::decay_t<F>, std::nullptr_t>)
    Zdarzenie(F f)  // NOLINT(implicit): blocks are assigned from lambdas
    {
        if constexpr (std::invocable<F&, std::span<const rt::Value>>) {
            f_ = std::make_shared<Funkcja>(std::move(f));
        } else if constexpr (std::invocable<F&, const rt::Value&, const rt::Value&>) {
            f_ = std::make_shared<Funkcja>([g = std::move(f)](std::span<const rt::Value> a) mutable {
                static const rt::Value nil;
                g(a.size() > 0 ? a[0] : nil, a.size() > 1 ? a[1] : nil);
            });
        } else if constexpr (std::invocable<F&, const rt::Value&>) {
            f_ = std::make_shared<Funkcja>([g = std::move(f)](std::span<const rt::Value> a) mutable {
                static const rt::Value nil;
                g(a.size() > 0 ? a[0] : nil);
            });
        } else {
            static_assert(std::invocable<F&>, "an event block takes no argument, one or two rt::Value");
            f_ = std::make_shared<Funkcja>([g = std::move(f)](std::span<const rt::Value>) mutable { g(); });
        }
    }

    explicit operator bool() const { return f_ && *f_; }
    // The same block (one was copied from the other); never true for empty blocks.
    bool tenSam(const Zdarzenie& inny) const { return f_ && f_ == inny.f_; }

    // Runs the block (nothing when none is set). Copies the closure first, so a block may
    // replace itself while it runs.
    template <class... A>
    void operator()(A&&... args) const
    {
        if (!f_ || !*f_)
            return;
        std::array<rt::Value, sizeof...(A)> a{rt::Value(std::forward<A>(args))...};
        auto f = f_;
        (*f)(std::span<const rt::Value>(a.data(), a.size()));
    }

private:
    using Funkcja = std::function<void(std::span<const rt::Value>)>;
    std::shared_ptr<Funkcja> f_;
};

} // namespace gui
