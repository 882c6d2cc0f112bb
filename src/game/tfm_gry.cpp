/*
 * Runs the game form over a fixed-length series of exercises: Build makes the bitmaps, vehicle,
 * buttons and scanning ring, and each slot's exercise is created on its first visit, then
 * suspended or resumed by Next and Back. The key thread calls PollKeys on the GUI thread to steer
 * the vehicle and push elements, while the switches and TimerScan act through the scanning ring.
 * Five timers start animations, advance after a solve, lift blocks, step the scan and hide the
 * menu. Drawing records dirty rectangles under a lock, and Repaint collects them. Stop and every
 * failure end in ReturnToMenu.
 */
#include "game/tfm_gry.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "catalog/screen_geometry.h"
#include "game/cgrupa.h"
#include "game/steering.h"
#include "game/tfm_wynik.h"
#include "media/cblad.h"
#include "media/product.h"
#include "platform/application.h"

using namespace catalog;
using namespace media;

namespace game {

using platform::Key;
using platform::Rect;

namespace {

// A form button as the scanning ring sees it.
class FormButton final : public ScanButton {
  public:
    explicit FormButton(controls::CButton& button) : button_(button) {}
    bool Enabled() const override { return button_.Enabled(); }
    void HighlightOn() override { button_.HighlightOn(); }
    void HighlightOff() override { button_.HighlightOff(); }
    void Click() override { button_.Click(); }

  private:
    controls::CButton& button_;
};

// The design places of the buttons: next, back, help, stop.
struct ButtonPlace {
    const char* Name;
    int Left;
    int Top;
};
// Row i is paired with the i-th action in Build (Dalej, Wstecz, Pomoc, Stop), so this order must
// follow that array; MapX and MapY map the places to the screen.
constexpr std::array<ButtonPlace, 4> kButtons{{
    {"dalej", 1170, 79},
    {"wstecz", 1170, 185},
    {"pomoc", 1170, 291},
    {"stop", 1170, 397},
}};

// The turn of the vehicle before a step under the arrow keys: the poll period plus 60 ms.
constexpr std::uint32_t kKeyTurnMs = CWatekCheckKeys::kPeriodMs + 60;

}  // namespace

// The result sizes series_ once, in the constructor, which fixes how far Next can go: medium gives
// 10 slots, many 15.
int TfmGry::SeriesLength(int quantity) {
    switch (quantity) {
        case QuantityMedium:
            return 10;
        case QuantityMany:
            return 15;
        default:
            // QuantityFew, and a value the settings should never hold: never an empty series.
            return 5;
    }
}

TfmGry::TfmGry(MenuLink menu, const CWybor& settings, SeriesParts parts)
    : Timer(100),
      TDalej(5000),
      TOdblokuj(1000),
      TimerScan(settings.scanTime),
      TimerHideMainForm(1000),
      menu_(std::move(menu)),
      settings_(settings),
      parts_(std::move(parts)) {
    SetCaption(ProductTitle);
    SetBounds(Geometry().ScreenRect);
    // Slots start empty; CreateExercise fills each one the first time the series reaches it.
    series_.resize(static_cast<size_t>(SeriesLength(settings_.ilosc)));
    try {
        // A failure of any type while building is rethrown as a missing resource.
        Build();
    } catch (...) {
        series_.clear();
        throw CBlad::ResourceMissing();
    }
    wordGroups_ = BuildWordGroups();
    pairSets_ = BuildPairSets();
    ConfigureActionsAndTimers();
    // Started only after the actions and timers are wired, since its polls use TDalej and
    // TOdblokuj; wanted keeps it polling every tick while a trace plays or an arrow key may be
    // down.
    keyThread_ = std::make_unique<CWatekCheckKeys>(
        threadLock_, [this] { PollKeys(); },
        [] { return PlayTraceOn() || platform::Application::Instance().ArrowKeyMaybeDown(); });
    keyThread_->Start();
    AddDirtyRect(Geometry().LayoutRect);
}

TfmGry::~TfmGry() {
    // The thread's polls reach the exercise and the vehicle: it ends first.
    keyThread_.reset();
    // Every handler captures this form, so all five timers are switched off before its members are
    // destroyed.
    for (platform::Timer* t : {&Timer, &TDalej, &TOdblokuj, &TimerScan, &TimerHideMainForm}) {
        t->SetEnabled(false);
    }
    for (auto& exercise : series_) {
        if (exercise) {
            exercise->EndAnimationThread();
        }
    }
}

void TfmGry::Build() {
    const ScreenGeometry& g = Geometry();
    // The screen-sized 24-bit bitmaps are cleared to black; Paint shows frame_.
    for (platform::Bitmap* b : {&background_, &frame_, &scene_}) {
        b->Reset(g.ScreenRect.Width(), g.ScreenRect.Height(), platform::PixelFormat::Bgr24);
        b->Fill({0, 0, 0});
    }
    vehicle_ = std::make_unique<pieces::CLudek>(
        this, Context(), platform::Point{g.LayoutRect.Left, g.LayoutRect.Top}, "pojazd");
    platform::Action* actions[4] = {&A_Dalej, &A_Wstecz, &A_Pomoc, &A_Stop};
    for (size_t i = 0; i < kButtons.size(); ++i) {
        buttons_[i] = std::make_unique<controls::CButton>(
            *this, Context(), actions[i], kButtons[i].Name,
            platform::Point{g.MapX(kButtons[i].Left), g.MapY(kButtons[i].Top)});
    }
    // The series starts at its first slot, so there is nothing to go back to.
    buttons_[BackButton]->SetEnabled(false);
    buttons_[BackButton]->Redraw();
    pow_ = std::make_unique<pieces::CPow>(*this, Context(), [this] { vehicle_->Draw(); });
    score_ = parts_.CreateScore(*this, settings_, series_);
    score_->StampTime(false);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        scanButtons_[i] = std::make_unique<FormButton>(*buttons_[i]);
    }
    // The ring visits the buttons in next, back, help, stop order and gets callbacks to redraw the
    // vehicle and to repaint.
    scanRing_ = std::make_unique<ScanRing>(
        std::array<ScanButton*, 4>{scanButtons_[NextButton].get(), scanButtons_[BackButton].get(),
                                   scanButtons_[HelpButton].get(), scanButtons_[StopButton].get()},
        [this] { vehicle_->Draw(); }, [this] { Repaint(); });
}

void TfmGry::ConfigureActionsAndTimers() {
    A_Dalej.OnExecute = [this] { A_DalejExecute(); };
    A_Wstecz.OnExecute = [this] { A_WsteczExecute(); };
    A_Stop.OnExecute = [this] { A_StopExecute(); };
    A_Pomoc.OnExecute = [this] { A_PomocExecute(); };
    // A one-shot: its first tick switches the timer off and starts the current exercise's
    // animation, one interval after Enter or StartSeries enabled it.
    Timer.OnTimer = [this] {
        Timer.SetEnabled(false);
        if (current_ != nullptr) {
            current_->StartAnimation();
        }
    };
    // The automatic advance, armed after a solve: a tick clicks Next if it is enabled, and
    // StopForLeaving disarms it when the exercise is left.
    TDalej.OnTimer = [this] {
        if (buttons_[NextButton]->Enabled()) {
            buttons_[NextButton]->Click();
        }
    };
    TOdblokuj.OnTimer = [this] { TOdblokujTimer(); };
    TimerScan.OnTimer = [this] { ScanStep(); };
    // Asks the menu to hide on every tick until ReturnToMenu switches this timer off.
    TimerHideMainForm.OnTimer = [this] {
        if (menu_.HideMenu) {
            menu_.HideMenu();
        }
    };
    TimerHideMainForm.SetEnabled(true);
}

media::DrawContext TfmGry::Context() {
    return {frame_, scene_, &background_, [this](const Rect& r) { AddDirtyRect(r); }};
}

void TfmGry::AddDirtyRect(const Rect& r) {
    // The list is shared with Repaint, which empties it under the same lock.
    std::lock_guard hold(dirtyLock_);
    dirtyRects_.push_back(r);
}

void TfmGry::Paint(platform::FormCanvas& canvas) {
    const Rect clip = canvas.ClipRect();
    canvas.CopyRect(clip, frame_, clip);
}

void TfmGry::Repaint() {
    std::vector<Rect> rects;
    {
        std::lock_guard hold(dirtyLock_);
        // The swap takes every pending rectangle and leaves the shared list empty, so the lock is
        // held only briefly.
        rects.swap(dirtyRects_);
    }
    // With nothing recorded, the whole form is invalidated, so a Repaint never does nothing.
    if (rects.empty()) {
        Invalidate();
    }
    for (const Rect& r : rects) {
        Invalidate(r);
    }
    Update();
}

void TfmGry::EnableHelp(bool enabled) {
    buttons_[HelpButton]->SetEnabled(enabled);
    buttons_[HelpButton]->Redraw();
}

void TfmGry::DrawScore() {
    if (score_) {
        score_->DrawScore();
    }
}

void TfmGry::OnShow() {
    // StartSeries can end the series (Abandon sets ended_ through ReturnToMenu), and then the hide
    // timer must stay off.
    StartSeries();
    if (!ended_) {
        TimerHideMainForm.SetEnabled(true);
    }
}

std::unique_ptr<Exercise> TfmGry::CreateExercise(bool first) {
    CWybor used = settings_;
    // The first exercise of a series comes from one level lower.
    if (first && used.poziom != LevelI) {
        used.poziom = static_cast<std::int16_t>(used.poziom / 2);
    }
    const int level = used.poziom;
    std::vector<int> failed;
    std::optional<CBlad> error;
    for (;;) {
        // The filter refuses numbers that already failed, so a failed number is never tried again.
        const int r = draw_.Draw(level, [&](int n) {
            return std::find(failed.begin(), failed.end(), n) == failed.end() &&
                   parts_.Available(level, n, settings_.gloski);
        });
        if (r == 0) {
            // Nothing of the level can be made: said once, and the caller ends the series.
            if (error) {
                error->Show();
            }
            return nullptr;
        }
        try {
            if (auto exercise = parts_.CreateExercise(*this, used, level, r)) {
                draw_.Accept(r);
                return exercise;
            }
        } catch (const CBlad& e) {
            // Only the first error is kept, and it is shown only when no number can be made, so a
            // later success hides it.
            if (!error) {
                error = e;
            }
        }
        // Reached when CreateExercise returned nothing or threw.
        failed.push_back(r);
    }
}

void TfmGry::Enter(std::unique_ptr<Exercise> exercise) {
    // The slot owns the exercise; current_ is a plain pointer into it.
    series_[static_cast<size_t>(currentIndex_)] = std::move(exercise);
    current_ = series_[static_cast<size_t>(currentIndex_)].get();
    // Begin gives the area that SteerByKeys keeps the vehicle inside.
    moveArea_ = current_->Begin();
    vehicle_->MoveTo(current_->VehicleStart());
    vehicle_->Draw();
    Timer.SetEnabled(true);
}

void TfmGry::SetUpScanning() {
    if (!ScanningOn()) {
        return;
    }
    scanRing_->Reset();
    // In one-switch mode the timer steps the ring by itself; otherwise steps come from SwitchStep.
    if (settings_.ScanFlag(ScanOneSwitch)) {
        TimerScan.SetInterval(static_cast<std::uint32_t>(settings_.scanTime));
        TimerScan.SetEnabled(true);
    }
}

void TfmGry::RedrawControls() {
    for (auto& button : buttons_) {
        button->Redraw();
    }
    DrawScore();
}

void TfmGry::EndCurrentAnimation() {
    if (current_ != nullptr) {
        current_->EndAnimationThread();
    }
}

void TfmGry::TOdblokujTimer() {
    TOdblokuj.SetEnabled(false);
    if (current_ != nullptr) {
        // The tag is the element that PollKeys blocked; -1 means no block is pending.
        current_->Unblock(TOdblokujTag);
    }
    TOdblokujTag = -1;
}

// current_ must not be null; both callers check this first.
void TfmGry::StopForLeaving() {
    TimerScan.SetEnabled(false);
    TDalej.SetEnabled(false);
    current_->SetTiming(false);
    // A pending unblock happens now, on the exercise it belongs to.
    if (TOdblokuj.Enabled()) {
        TOdblokujTimer();
    }
}

void TfmGry::A_DalejExecute() {
    if (current_ == nullptr || ended_ || currentIndex_ + 1 >= static_cast<int>(series_.size())) {
        return;
    }
    StopForLeaving();
    try {
        current_->EndAnimation();
        EndCurrentAnimation();
        current_->Suspend();
        ++currentIndex_;
        auto& entry = series_[static_cast<size_t>(currentIndex_)];
        // A slot visited before is resumed with its state; an empty one gets a new exercise.
        if (entry) {
            current_ = entry.get();
            moveArea_ = current_->Resume();
            current_->Paint();
            vehicle_->Draw();
            current_->SetTiming(true);
        } else {
            auto exercise = CreateExercise(false);
            // Nothing can be made, so the series ends; CreateExercise has already shown the first
            // error.
            if (!exercise) {
                current_ = nullptr;
                Abandon();
                return;
            }
            Enter(std::move(exercise));
        }
        // The last slot disables Next, and the clamp keeps currentIndex_ inside the series.
        if (currentIndex_ >= static_cast<int>(series_.size()) - 1) {
            buttons_[NextButton]->SetEnabled(false);
            currentIndex_ = static_cast<int>(series_.size()) - 1;
        }
        buttons_[BackButton]->SetEnabled(true);
        RedrawControls();
        SetUpScanning();
        Repaint();
    } catch (const CBlad& e) {
        // Drops the slot that currentIndex_ names when the error is thrown, then abandons the
        // series.
        DropCurrent();
        e.Show();
        Abandon();
    }
}

void TfmGry::A_WsteczExecute() {
    if (current_ == nullptr || ended_ || currentIndex_ < 1) {
        return;
    }
    StopForLeaving();
    // The exercise being left has had its animation.
    if (Timer.Enabled() && Timer.OnTimer) {
        Timer.OnTimer();
    }
    try {
        EndCurrentAnimation();
        current_->Suspend();
        --currentIndex_;
        current_ = series_[static_cast<size_t>(currentIndex_)].get();
        moveArea_ = current_->Resume();
        vehicle_->Draw();
        buttons_[NextButton]->SetEnabled(currentIndex_ + 1 != static_cast<int>(series_.size()));
        if (currentIndex_ < 1) {
            buttons_[BackButton]->SetEnabled(false);
            currentIndex_ = 0;
        }
        RedrawControls();
        current_->SetTiming(true);
        SetUpScanning();
        Repaint();
    } catch (const CBlad& e) {
        // Unlike Next, Back drops no slot here before abandoning.
        e.Show();
        Abandon();
    }
}

void TfmGry::A_StopExecute() {
    if (ended_) {
        return;
    }
    // Stopped first, so no further poll runs while the results are shown.
    keyThread_->Stop();
    score_->StampTime(true);
    TDalej.SetEnabled(false);
    TimerScan.SetEnabled(false);
    Timer.SetEnabled(false);
    if (current_ != nullptr) {
        current_->SetTiming(false);
        EndCurrentAnimation();
    }
    for (auto& button : buttons_) {
        button->SetEnabled(false);
        button->Redraw();
    }
    Repaint();
    try {
        TfmWynik results(score_->Totals(), [this] { return score_->WriteStatistics(); });
        // results_ points at the local dialog only while ShowModal runs, and both paths clear it.
        results_ = &results;
        results.ShowModal();
        results_ = nullptr;
    } catch (const CBlad& e) {
        results_ = nullptr;
        e.Show();
    }
    // Reached whether the dialog closed or failed, so Stop always ends the series.
    ReturnToMenu();
}

void TfmGry::A_PomocExecute() {
    if (current_ != nullptr) {
        current_->Hint();
    }
}

void TfmGry::Abandon() {
    keyThread_->Stop();
    // TimerHideMainForm is left to ReturnToMenu, which switches it off.
    for (platform::Timer* t : {&Timer, &TDalej, &TOdblokuj, &TimerScan}) {
        t->SetEnabled(false);
    }
    ReturnToMenu();
}

void TfmGry::DropCurrent() {
    series_[static_cast<size_t>(currentIndex_)].reset();
    current_ = nullptr;
}

void TfmGry::ReturnToMenu() {
    // Once ended_ is set, Next, Back, Stop, the polls and the scanning calls ignore further calls.
    ended_ = true;
    TimerHideMainForm.SetEnabled(false);
    if (menu_.ReturnToMenu) {
        menu_.ReturnToMenu();
    }
}

void TfmGry::OnKeyDown(Key key, char32_t ch) {
    // Read before any action runs; ring positions up to LeavingExercise count as inside the
    // exercise.
    const bool inExercise = scanRing_->GetPosition() <= ScanRing::LeavingExercise;
    switch (key) {
        case Key::Escape:
            A_Stop.Execute();
            return;
        case Key::Enter:
            if (buttons_[NextButton]->Enabled()) {
                A_Dalej.Execute();
            }
            return;
        case Key::Backspace:
            if (buttons_[BackButton]->Enabled()) {
                A_Wstecz.Execute();
            }
            return;
        case Key::Char:
            break;
        default:
            return;
    }
    if (current_ == nullptr || ended_) {
        return;
    }
    switch (ch) {
        case U'p':
            A_Pomoc.Execute();
            break;
        case U'n':
            current_->Restart();
            break;
        case U'z':
            current_->PlayInstruction();
            break;
        case U'o':
            if (ScanningOn() && inExercise && !current_->IsSolved()) {
                current_->ScanZoom();
            }
            break;
        case U'k':
            if (inExercise) {
                SwitchSelect();
            }
            break;
        case U'l':
            if (inExercise) {
                SwitchStep();
            }
            break;
        default:
            break;
    }
}

void TfmGry::OnMouseMove(platform::MouseEvent&) {
    // Moving the mouse cancels a pending automatic advance.
    TDalej.SetEnabled(false);
}

void TfmGry::OnMouseUp(platform::MouseEvent& e) {
    // Mouse buttons act as switches only while scanning: the left one selects, the right one
    // steps.
    if (!ScanningOn()) {
        return;
    }
    if (e.Button == platform::MouseButton::Left) {
        SwitchSelect();
    } else if (e.Button == platform::MouseButton::Right) {
        SwitchStep();
    }
}

void TfmGry::ScanStep() {
    if (current_ != nullptr && !ended_) {
        scanRing_->Step(*current_, settings_.ScanFlag(ScanExternalCycle));
    }
}

void TfmGry::SwitchStep() {
    // A separate step switch exists only in two-switch mode; with one switch, TimerScan does the
    // stepping.
    if (ScanningOn() && settings_.ScanFlag(ScanTwoSwitches)) {
        ScanStep();
    }
}

void TfmGry::SwitchSelect() {
    if (!ScanningOn() || current_ == nullptr || ended_) {
        return;
    }
    // Select may drive the vehicle to the chosen target in FigureStep moves paced by paceLoop_,
    // and it reports whether that solved the exercise.
    const bool solved = scanRing_->Select(*current_, [this](const Rect& target) {
        DriveToTarget(*vehicle_, target, Geometry().FigureStep, *this, paceLoop_);
    });
    if (solved) {
        TDalej.SetEnabled(true);
    }
}

// Runs on the GUI thread through the key thread's Synchronize, up to once every 10 ms while polls
// are wanted.
void TfmGry::PollKeys() {
    if (PlayTraceOn()) {
        TracePlay();
    }
    // Arrow keys steer only when scanning is off; while scanning, the switches drive the vehicle.
    if (current_ == nullptr || ended_ || ScanningOn()) {
        return;
    }
    platform::Application& app = platform::Application::Instance();
    const HeldArrows keys{app.IsKeyDown(Key::Up), app.IsKeyDown(Key::Down),
                          app.IsKeyDown(Key::Left), app.IsKeyDown(Key::Right)};
    const auto step = SteerByKeys(keys, vehicle_->Rectangle(), moveArea_, Geometry().FigureStep);
    if (!step) {
        counted_ = {};  // a key pressed again is a new touch
        return;
    }
    // Kind 0 lets the vehicle step, kind 1 acts on hit.Element, and any other kind is ignored.
    const Hit hit = current_->HitTest(step->Dx, step->Dy);
    if (hit.Kind == 0) {
        // A change of direction only turns the vehicle; it moves on the next polls.
        if (vehicle_->TurnTo(step->Direction, kKeyTurnMs)) {
            return;
        }
        vehicle_->Step(step->Dx, step->Dy);
        Repaint();
    } else if (hit.Kind == 1) {
        const Push push{current_, hit.Element, vehicle_->Rectangle()};
        // A key held against the same element gives an equal push on each poll, and a push already
        // counted is not acted on again.
        if (push == counted_) {
            return;
        }
        counted_ = {};
        // A pending unblock happens first, on its own element, before the new choice.
        if (TOdblokuj.Enabled()) {
            TOdblokujTimer();
        }
        // If Choose succeeds, the advance is armed; otherwise a successful Block lets TOdblokuj
        // lift the block one interval later; otherwise the push is remembered so a held key does
        // not repeat it.
        if (current_->Choose(hit.Element, 0)) {
            TDalej.SetEnabled(true);
        } else if (current_->Block(hit.Element)) {
            TOdblokujTag = hit.Element;
            TOdblokuj.SetEnabled(true);
        } else {
            counted_ = push;
        }
        Repaint();
    }
}

CGra::CGra(MenuLink menu, const CWybor& settings, SeriesParts parts)
    : TfmGry(std::move(menu), settings, std::move(parts)) {}

// Starts at one level lower, through CreateExercise(true), and abandons the series if nothing can
// be made or a step fails.
void CGra::StartSeries() {
    try {
        auto exercise = CreateExercise(true);
        if (!exercise) {
            Abandon();
            return;
        }
        Enter(std::move(exercise));
        // Enter draws only the vehicle, so the first exercise is painted here.
        CurrentExercise()->Paint();
        SetUpScanning();
        RedrawControls();
        Timer.SetEnabled(true);
        Repaint();
    } catch (const media::CBlad& e) {
        DropCurrent();
        e.Show();
        Abandon();
    }
}

}  // namespace game
