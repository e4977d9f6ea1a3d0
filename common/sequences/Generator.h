#pragma once
// A lazy coroutine generator: the body runs only when its iterator is first obtained and
// again each time the iterator is advanced. Single pass; Sequence makes a fresh one for
// every enumeration. Destroying the iterator early destroys the body's locals, so inner
// iterators are released; a failure thrown in the body reaches whoever advanced it.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <utility>

namespace ZazeZode::Common {

template <class T>
class Generator {
public:
    struct promise_type {
        const T* current = nullptr;
        std::exception_ptr failure;

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        // A yielded temporary lives until the body resumes, so pointing at it is safe.
        std::suspend_always yield_value(const T& value) noexcept {
            current = std::addressof(value);
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
        template <class U>
        void await_transform(U&&) = delete;
    };

    using Handle = std::coroutine_handle<promise_type>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Handle handle) : handle_(handle) {}
        Iterator(Iterator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
        Iterator& operator=(Iterator&& other) noexcept {
            if (this != &other) {
                Destroy();
                handle_ = std::exchange(other.handle_, {});
            }
            return *this;
        }
        ~Iterator() { Destroy(); }

        const T& operator*() const { return *handle_.promise().current; }
        const T* operator->() const { return handle_.promise().current; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }

        friend bool operator==(const Iterator& iterator, std::default_sentinel_t) {
            return !iterator.handle_ || iterator.handle_.done();
        }

    private:
        friend class Generator;

        void Advance() {
            handle_.resume();
            if (handle_.promise().failure) {
                std::rethrow_exception(std::exchange(handle_.promise().failure, nullptr));
            }
        }
        void Destroy() {
            if (handle_) handle_.destroy();
            handle_ = {};
        }

        Handle handle_;
    };

    Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Generator() {
        if (handle_) handle_.destroy();
    }

    // Runs the body up to its first element; the iterator takes the body over.
    Iterator begin() {
        Iterator iterator(std::exchange(handle_, {}));
        if (iterator.handle_) iterator.Advance();
        return iterator;
    }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    explicit Generator(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace ZazeZode::Common
