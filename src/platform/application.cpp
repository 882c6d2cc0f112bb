/*
 * Owns the event loop, and only one instance of this class can exist at a time. Each Step runs
 * queued cross-thread work, handles up to 64 input events, fires due timers and repaints dirty
 * areas. It then waits for the backend or for the next timer. Worker threads hand work to the GUI
 * thread with Synchronize (which blocks) or Post (which does not). Both share queueMutex_ and
 * queueChanged_. forms_ is kept back to front: the last visible form is active and is painted
 * last. Painting composes each form and its visible controls into composed_, then presents only
 * the changed rectangles.
 */
#include "platform/application.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/timer.h"

namespace platform {
namespace {
// Atomic so that Exists and Instance can be called from any thread.
std::atomic<Application*> instance{nullptr};
// Caps input handling per step, so a flood of events cannot hold off timers and painting.
constexpr size_t kMaxEventsPerStep = 64;
// Above this count, the dirty rectangles are merged into their bounding union.
constexpr size_t kMaxDirtyRects = 32;
}  // namespace

// Held through a shared_ptr by both the waiting worker and the GUI thread, so either side may let
// go of it first.
struct Application::SyncRequest {
    std::function<void()> fn;
    std::exception_ptr error;
    bool done = false;
    std::mutex mutex;
    std::condition_variable finished;

    // done is set under the mutex, so the waiter's predicate cannot miss it. Notifying happens
    // after unlocking.
    void Complete(std::exception_ptr e) {
        {
            std::lock_guard lock(mutex);
            error = std::move(e);
            done = true;
        }
        finished.notify_all();
    }

    // Runs fn and completes the request. A failure is handed over only once the catch block
    // has ended, and the waiting thread takes it out (TakeError): from then on only that
    // thread refers to the exception, so it is never released by two threads at once.
    void Run() {
        std::exception_ptr failure;
        try {
            fn();
        } catch (...) {
            failure = std::current_exception();
        }
        Complete(std::move(failure));
    }
    std::exception_ptr TakeError() {
        std::lock_guard lock(mutex);
        return std::exchange(error, nullptr);
    }
};

Application::Application(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), guiThread_(std::this_thread::get_id()) {
    Application* expected = nullptr;
    // The exchange fails when another instance is registered. The throw then happens before
    // Timer::JoinApplication, and the registered instance stays in place.
    if (!instance.compare_exchange_strong(expected, this)) {
        throw std::logic_error("only one Application may exist");
    }
    Timer::JoinApplication();
}

Application::~Application() {
    // A worker still waiting for the GUI thread must not hang once the loop is gone.
    std::deque<std::shared_ptr<SyncRequest>> pending;
    {
        std::lock_guard lock(queueMutex_);
        // Requests are taken out under the lock but completed outside it. Each waiting Synchronize
        // caller then rethrows this runtime_error.
        pending.swap(syncRequests_);
    }
    for (auto& request : pending) {
        request->Complete(std::make_exception_ptr(std::runtime_error("application closed")));
    }
    Timer::LeaveApplication(std::move(timers_));
    instance.store(nullptr);
}

Application& Application::Instance() {
    Application* app = instance.load();
    if (app == nullptr) {
        throw std::logic_error("no Application exists");
    }
    return *app;
}

bool Application::Exists() {
    return instance.load() != nullptr;
}

void Application::SetTitle(const std::string& title) {
    title_ = title;
    backend_->SetTitle(title);
}

// Loops until terminated_ is set, either by Terminate or by a Quit event when there is no main
// form.
void Application::Run(Form& mainForm) {
    mainForm_ = &mainForm;
    if (!mainForm.Visible()) {
        mainForm.Show();
    }
    while (!terminated_) {
        Step(true);
    }
}

// Runs a single step that never waits.
void Application::ProcessMessages() {
    Step(false);
}

void Application::RunUntil(const std::function<bool()>& done) {
    while (!terminated_ && !done()) {
        Step(true);
    }
}

void Application::RunFor(uint32_t ms) {
    bool elapsed = false;
    // The callback captures the local flag. The timer is destroyed on return, so nothing refers to
    // the flag after that. The loop also ends early if the application terminates.
    Timer deadline(ms, [&] { elapsed = true; });
    deadline.SetEnabled(true);
    RunUntil([&] { return elapsed; });
}

void Application::Terminate() {
    terminated_ = true;
    backend_->Wake();
}

void Application::Synchronize(const std::function<void()>& fn) {
    // On the GUI thread the function runs directly, because queueing it and waiting would wait on
    // itself.
    if (IsGuiThread()) {
        fn();
        return;
    }
    auto request = std::make_shared<SyncRequest>();
    request->fn = fn;
    {
        std::lock_guard lock(queueMutex_);
        syncRequests_.push_back(request);
    }
    // Notifies both kinds of waiter: a GUI thread inside WaitRunningSynchronized, and one blocked
    // in the backend's event wait.
    queueChanged_.notify_all();
    backend_->Wake();
    std::unique_lock lock(request->mutex);
    // The predicate covers both spurious wake-ups and a Complete that happened before this wait
    // began.
    request->finished.wait(lock, [&] { return request->done; });
    lock.unlock();
    if (std::exception_ptr error = request->TakeError()) {
        std::rethrow_exception(error);
    }
}

// Returns at once. An exception thrown by fn leaves RunQueued and propagates through Step on the
// GUI thread.
void Application::Post(std::function<void()> fn) {
    {
        std::lock_guard lock(queueMutex_);
        posted_.push_back(std::move(fn));
    }
    queueChanged_.notify_all();
    backend_->Wake();
}

void Application::WakeWaiters() {
    { std::lock_guard lock(queueMutex_); }
    queueChanged_.notify_all();
    backend_->Wake();
}

// Serves only Synchronize requests, not posted functions or input, until done() is true. done() is
// also evaluated under queueMutex_ inside the wait predicate.
void Application::WaitRunningSynchronized(const std::function<bool()>& done) {
    while (!done()) {
        std::shared_ptr<SyncRequest> request;
        {
            std::unique_lock lock(queueMutex_);
            queueChanged_.wait(lock, [&] { return !syncRequests_.empty() || done(); });
            if (syncRequests_.empty()) {
                // The wait ended because done() became true, so the loop condition now ends the
                // loop.
                continue;
            }
            request = syncRequests_.front();
            syncRequests_.pop_front();
        }
        request->Run();
    }
}

bool Application::HasQueued() {
    std::lock_guard lock(queueMutex_);
    return !posted_.empty() || !syncRequests_.empty();
}

bool Application::RunQueued() {
    bool ran = false;
    // Only the requests already waiting: a worker that asks again at once (a poll that
    // sleeps no real time on a virtual clock) must not keep this step from ending.
    size_t requests = 0;
    {
        std::lock_guard lock(queueMutex_);
        requests = syncRequests_.size();
    }
    // Waiting sync requests run first, up to the snapshot count. Then posted functions run until
    // posted_ is empty, including ones posted while this loop runs.
    for (;;) {
        std::shared_ptr<SyncRequest> request;
        std::function<void()> posted;
        {
            std::lock_guard lock(queueMutex_);
            if (requests > 0 && !syncRequests_.empty()) {
                --requests;
                request = syncRequests_.front();
                syncRequests_.pop_front();
            } else if (!posted_.empty()) {
                posted = std::move(posted_.front());
                posted_.pop_front();
            } else {
                return ran;
            }
        }
        ran = true;
        // The work runs outside the lock, so it may itself post or queue more work.
        if (request) {
            request->Run();
        } else {
            posted();
        }
    }
}

void Application::Step(bool mayWait) {
    bool worked = RunQueued();
    InputEvent event;
    for (size_t n = 0; n < kMaxEventsPerStep && backend_->PollEvent(event); ++n) {
        Dispatch(event);
        worked = true;
    }
    worked = FireDueTimers() || worked;
    PaintNow();
    // After any work the step returns without waiting, so the caller re-checks its condition
    // before sleeping.
    if (!mayWait || worked || terminated_ || HasQueued()) {
        return;
    }
    Clock& clock = GetClock();
    std::optional<uint64_t> due = NextTimerDue();
    if (clock.IsManual() && due) {
        // Nothing else can run: let virtual time jump to the next timer.
        clock.SleepUntilCounter(*due);
        return;
    }
    int timeoutMs = -1;
    if (due) {
        uint64_t now = clock.Counter();
        uint64_t freq = clock.CounterFrequency();
        // Counter ticks are converted to milliseconds, rounding up so the wait never ends before
        // the timer is due. For example, 2500 ticks at 1,000,000 per second gives (2,500,000 +
        // 999,999) / 1,000,000 = 3 ms. A timeout of -1 means no timer is pending.
        timeoutMs = *due <= now ? 0 : static_cast<int>(((*due - now) * 1000 + freq - 1) / freq);
    }
    if (backend_->WaitEvent(event, timeoutMs)) {
        Dispatch(event);
    }
}

bool Application::IsKeyDown(Key key) {
    if (!IsGuiThread()) {
        throw std::logic_error("key state is asked for on the GUI thread only");
    }
    return backend_->KeyHeld(key);
}

Form* Application::ActiveForm() const {
    // forms_ runs back to front, so the first visible form found from the end is the topmost one.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        if ((*it)->Visible()) {
            return *it;
        }
    }
    return nullptr;
}

void Application::Dispatch(const InputEvent& e) {
    using Type = InputEvent::Type;
    switch (e.type) {
        case Type::KeyDown:
        case Type::KeyUp: {
            if (e.key == Key::Left || e.key == Key::Right || e.key == Key::Up ||
                e.key == Key::Down) {
                // Each arrow key sets its own bit in arrowsDown_, which is updated atomically.
                const unsigned bit = 1u << static_cast<unsigned>(e.key);
                if (e.type == Type::KeyDown) {
                    arrowsDown_.fetch_or(bit, std::memory_order_relaxed);
                } else {
                    arrowsDown_.fetch_and(~bit, std::memory_order_relaxed);
                }
            }
            if (Form* form = ActiveForm()) {
                if (e.type == Type::KeyDown) {
                    form->OnKeyDown(e.key, e.ch);
                } else {
                    form->OnKeyUp(e.key, e.ch);
                }
            }
            break;
        }
        case Type::MouseMove:
        case Type::MouseDown:
        case Type::MouseUp: {
            // A release goes to the form that saw the press, like a mouse capture.
            Form* form = ActiveForm();
            // The stored form is cleared after the release, so the next press records a new one. A
            // press records the active form even when that is null.
            if (e.type == Type::MouseUp && mouseForm_ != nullptr) {
                form = mouseForm_;
                mouseForm_ = nullptr;
            } else if (e.type == Type::MouseDown) {
                mouseForm_ = form;
            }
            if (form != nullptr) {
                form->DispatchMouse(e);
            }
            UpdateCursor();
            break;
        }
        case Type::MouseWheel:
            if (Form* form = ActiveForm()) {
                form->OnMouseWheel(e.wheel);
            }
            break;
        case Type::Quit:
            // Quit asks the main form to close rather than ending the loop directly. It terminates
            // only when there is no main form.
            if (mainForm_ != nullptr) {
                mainForm_->Close();
            } else {
                Terminate();
            }
            break;
        case Type::Expose:
            InvalidateScreen({0, 0, ScreenSize().X, ScreenSize().Y});
            break;
        case Type::None:
            break;
    }
}

void Application::UpdateCursor() {
    Form* form = ActiveForm();
    // The backend is called only when the wanted shape differs from the current one.
    Control* under = form != nullptr ? form->hovered_ : nullptr;
    CursorShape wanted = under != nullptr && under->Visible() && under->Enabled()
                             ? under->Cursor()
                             : CursorShape::Arrow;
    if (wanted != cursor_) {
        cursor_ = wanted;
        backend_->SetCursor(wanted);
    }
}

void Application::AddForm(Form* form) {
    forms_.push_back(form);
}

// Clears the stored raw pointers, so a removed form is never dispatched to or made the main form
// again.
void Application::RemoveForm(Form* form) {
    std::erase(forms_, form);
    if (mainForm_ == form) {
        mainForm_ = nullptr;
    }
    if (mouseForm_ == form) {
        mouseForm_ = nullptr;
    }
}

void Application::RaiseForm(Form* form) {
    std::erase(forms_, form);
    forms_.push_back(form);
}

void Application::OpenWindowOnce() {
    // composed_ stays empty until the first paint. The window is then opened and the whole buffer
    // is marked dirty.
    if (!composed_.Empty()) {
        return;
    }
    backend_->OpenWindow(title_);
    Point size = backend_->ScreenSize();
    composed_.Reset(size.X, size.Y, PixelFormat::Bgrx32);
    dirty_.push_back(composed_.Bounds());
}

void Application::InvalidateScreen(const Rect& area) {
    if (!area.IsEmpty()) {
        dirty_.push_back(area);
    }
}

void Application::PaintNow() {
    if (dirty_.empty()) {
        return;
    }
    OpenWindowOnce();
    std::vector<Rect> rects;
    // Swapping hands painting a private list, so areas invalidated during painting go to the next
    // step.
    rects.swap(dirty_);
    if (rects.size() > kMaxDirtyRects) {
        Rect all;
        for (const Rect& r : rects) {
            all = all.Union(r);
        }
        rects.assign(1, all);
    }
    for (Rect& r : rects) {
        r = r.Intersect(composed_.Bounds());
        if (r.IsEmpty()) {
            continue;
        }
        composed_.FillRect(r, {0, 0, 0});  // everything no form covers stays black
        // Forms are painted in forms_ order, so later forms overwrite earlier ones. Each form's
        // visible controls are painted over it.
        for (Form* form : forms_) {
            if (!form->Visible()) {
                continue;
            }
            Rect area = r.Intersect(form->Bounds());
            if (area.IsEmpty()) {
                continue;
            }
            FormCanvas canvas(composed_, *form, area);
            form->Paint(canvas);
            for (Control* control : form->Controls()) {
                if (control->Visible()) {
                    control->Paint(canvas);
                }
            }
        }
    }
    // Areas clipped away to nothing are dropped. If none remain, nothing is presented.
    std::erase_if(rects, [](const Rect& r) { return r.IsEmpty(); });
    if (!rects.empty()) {
        backend_->Present(composed_, rects);
    }
}

void Application::BringToFront() {
    backend_->Raise();
}

void Application::AddTimer(Timer* timer) {
    timers_.push_back(timer);
}

void Application::RemoveTimer(Timer* timer) {
    std::erase(timers_, timer);
}

std::optional<uint64_t> Application::NextTimerDue() const {
    std::optional<uint64_t> due;
    for (const Timer* t : timers_) {
        // Timers with a zero interval or that are disabled are ignored. The result is the earliest
        // due counter among the rest.
        if (t->enabled_ && t->interval_ > 0 && (!due || t->due_ < *due)) {
            due = t->due_;
        }
    }
    return due;
}

bool Application::FireDueTimers() {
    uint64_t now = GetClock().Counter();
    std::vector<Timer*> due;
    // Due timers are gathered first, because handlers may add or remove timers and so change
    // timers_ during the loop.
    for (Timer* t : timers_) {
        if (t->enabled_ && t->interval_ > 0 && t->due_ <= now) {
            due.push_back(t);
        }
    }
    bool fired = false;
    for (Timer* t : due) {
        // An earlier handler may have destroyed or stopped this timer.
        if (std::find(timers_.begin(), timers_.end(), t) == timers_.end() || !t->enabled_) {
            continue;
        }
        // The timer is restarted before its handler runs, so the handler can stop it or change it.
        t->Restart();
        fired = true;
        if (t->OnTimer) {
            t->OnTimer();
        }
    }
    return fired;
}

}  // namespace platform
