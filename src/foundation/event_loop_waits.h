#pragma once
// Coroutine waits on Qt signals that never outlive what they wait on, and resumption from the event loop.

#include <coroutine>

#include <QObject>

namespace foundation {

// Resumes the coroutine on a later turn of the event loop (queued on the context, the application object by
// default), so that it never runs inside the code that ends its wait; at once when there is no event loop.
void resumeFromEventLoop(std::coroutine_handle<> waiter, QObject* context = nullptr);

// Lets work left on the event loop come to its end after the loop has returned (a wait whose owner went, a
// request in flight, a deferred deletion): runs the loop until three turns in a row find nothing to do, for
// two seconds at most. A program calls it last, while the application object still exists, so that no
// coroutine is still suspended when it ends. Deferred start-up work that has not run is dropped first.
void letLeftWorkEnd();
// True from letLeftWorkEnd() on: what fails now fails because the program is taken down.
bool programIsEnding();

// Awaits one emission of the sender's signal (result true). When the owner (if any) is destroyed first, the
// wait ends with false instead, resumed from the event loop: the waiting code then runs after the owner's
// destructor, never inside it, and returns without touching the owner.
//
//   SignalOrEnd finished(dialog, &QDialog::finished, dialog);
//   if (!co_await finished) co_return;  // the dialog went without an answer
template <class Sender, class Signal>
class SignalOrEnd {
 public:
  SignalOrEnd(const Sender* sender, Signal signal, const QObject* owner)
      : _sender(sender), _signal(signal), _owner(owner) {}
  SignalOrEnd(const SignalOrEnd&) = delete;
  SignalOrEnd& operator=(const SignalOrEnd&) = delete;

  // The awaiter only points here: it may be copied, and GCC 12 destroys temporaries of a co_await twice.
  struct Awaiter {
    SignalOrEnd* wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) { wait->connect(waiter); }
    bool await_resume() const noexcept { return wait->_signalled; }
  };
  Awaiter operator co_await() & { return Awaiter{this}; }

 private:
  void connect(std::coroutine_handle<> waiter) {
    _onSignal = QObject::connect(_sender, _signal, [this, waiter] {
      disconnect();
      waiter.resume();
    });
    if (_owner != nullptr) {
      _onOwnerEnd = QObject::connect(_owner, &QObject::destroyed, [this, waiter] {
        disconnect();
        _signalled = false;
        resumeFromEventLoop(waiter);
      });
    }
  }
  void disconnect() {
    QObject::disconnect(_onSignal);
    QObject::disconnect(_onOwnerEnd);
  }

  const Sender* _sender;
  Signal _signal;
  const QObject* _owner;
  bool _signalled = true;
  QMetaObject::Connection _onSignal;
  QMetaObject::Connection _onOwnerEnd;
};

}  // namespace foundation
