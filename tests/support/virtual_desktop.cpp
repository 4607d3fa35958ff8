/*
 * Simulates the game's desktop in virtual milliseconds so that tests can run windows, timers and
 * pauses without a real event loop. The constructor builds each window's element and timer state
 * from its catalogue spec, and Attach binds the window logic that receives clicks, ticks and show
 * and close calls. Tests queue player actions with Then or ThenClick, or install a player
 * callback, then drive time with RunFor, RunUntil, RunModal or Settle. Each step goes through
 * ProcessNextEvent, which picks the earliest of pending actions, scripted actions, timer ticks and
 * pause ends. Drawing calls are kept as a bounded log of canvas operations, not pixels.
 */
#include "tests/support/virtual_desktop.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvolenka::testing {
namespace {

// Counts an event as being handled for as long as it lives.
class Handling {
 public:
  // The count drops again in the destructor, so it is restored even when the handler throws.
  // Copying is deleted so that each object stands for exactly one increment.
  explicit Handling(int& depth) : depth_(depth) { ++depth_; }
  ~Handling() { --depth_; }
  Handling(const Handling&) = delete;
  Handling& operator=(const Handling&) = delete;

 private:
  int& depth_;
};

// One day of virtual time: Settle and RunToEnd throw StuckModal once a wait outlasts it.
constexpr std::int64_t kModalPatienceMs = 24LL * 60 * 60 * 1000;
// The canvas log keeps only the newest 4096 operations; each push past this drops the oldest.
constexpr std::size_t kCanvasMemory = 4096;

}  // namespace

// Every element starts from its spec, hidden only when flagged kHidden. Every timer starts stopped
// with its spec interval. Each window is centred on the screen, with integer division rounding an
// odd margin down.
VirtualDesktop::VirtualDesktop(DateTime start, std::int64_t utcBehindLocalMs)
    : start_(start), utcBehindLocalMs_(utcBehindLocalMs) {
  for (int i = 0; i < kWindowCount; ++i) {
    const WindowSpec& desc = SpecOf(static_cast<WindowId>(i));
    Window& w = windows_[static_cast<std::size_t>(i)];
    for (const ElementSpec& e : desc.elements) {
      ElementState s;
      s.text = std::string(e.text);
      s.visible = (e.flags & kHidden) == 0;
      s.picture = e.picture;
      s.rect = e.rect;
      s.colour = e.colour;
      w.elements.push_back(s);
    }
    for (const TimerSpec& t : desc.timers) w.timers.push_back({false, t.intervalMs, 0});
    w.position = {(kScreen.width - desc.width) / 2, (kScreen.height - desc.height) / 2};
  }
}

// Only attached windows have their timers looked at by NextEventTime and ProcessNextEvent. Timers
// the spec marks as running start here, with their first tick one interval from now.
void VirtualDesktop::Attach(WindowId window, WindowLogic& logic) {
  Window& w = windows_[Index(window)];
  w.logic = &logic;
  const WindowSpec& desc = SpecOf(window);
  for (std::size_t i = 0; i < desc.timers.size(); ++i) {
    if (desc.timers[i].running) {
      w.timers[i].running = true;
      w.timers[i].nextDue = now_ + w.timers[i].interval;
    }
  }
}

// The main window is shown without entering the modal stack; it takes input whenever that stack is
// empty.
void VirtualDesktop::Start() {
  Window& main = windows_[Index(WindowId::Main)];
  main.shown = true;
  if (main.logic != nullptr) main.logic->OnShow();
}

// A window with no logic, or one already shown, is not opened again, yet `closed` still runs
// (after any pause) so a caller waiting on it is not left stuck. Otherwise the window goes on top
// of the modal stack and becomes the input window.
void VirtualDesktop::Open(WindowId window, std::function<void()> closed) {
  Window& w = windows_[Index(window)];
  if (w.logic == nullptr || w.shown) {  // nothing to open
    AfterPauses(std::move(closed));
    return;
  }
  modalStack_.push_back(window);
  w.shown = true;
  w.closed = std::move(closed);
  w.logic->OnShow();
}

// Blocks in virtual time until the window's closed callback has run.
void VirtualDesktop::RunModal(WindowId window) {
  RunToEnd([this, window](std::function<void()> done) { Open(window, std::move(done)); },
           "modal window " + std::string(SpecOf(window).className));
}

// Throws when no event is left that could change the state, or a day has passed with the desktop
// still unsettled.
void VirtualDesktop::Settle() {
  const std::int64_t started = now_;
  while (!Settled()) {
    AskPlayer();
    if (NextEventTime() < 0 || now_ - started > kModalPatienceMs) {
      const WindowId top = inputWindow();
      throw StuckModal("modal window " + std::string(SpecOf(top).className) + " never closed");
    }
    ProcessNextEvent();
  }
}

// `step` gets a callback that ends the loop. Between events the player is asked to act, so
// scripted or callback players can close the window being waited on.
void VirtualDesktop::RunToEnd(const std::function<void(std::function<void()>)>& step,
                              const std::string& what) {
  bool done = false;
  step([&done] { done = true; });
  const std::int64_t started = now_;
  while (!done) {
    AskPlayer();
    if (NextEventTime() < 0 || now_ - started > kModalPatienceMs)
      throw StuckModal(what + " never closed");
    ProcessNextEvent();
  }
}

// An empty action is dropped. With no pause active the action becomes the very next event. During
// a pause it waits in afterPauses_ until the last hold ends.
void VirtualDesktop::AfterPauses(std::function<void()> action) {
  if (!action) return;
  if (holds_.empty())
    pending_.push_back(std::move(action));
  else
    afterPauses_.push_back(std::move(action));
}

// The window leaves the modal stack wherever it sits, not only from the top. std::exchange empties
// the stored callback, so a second Close cannot run it again.
void VirtualDesktop::Close(WindowId window) {
  Window& w = windows_[Index(window)];
  if (!w.shown) return;
  w.shown = false;
  if (const auto open = std::find(modalStack_.begin(), modalStack_.end(), window);
      open != modalStack_.end())
    modalStack_.erase(open);
  if (w.logic != nullptr) w.logic->OnClose();
  AfterPauses(std::exchange(w.closed, {}));
}

bool VirtualDesktop::IsShown(WindowId window) const {
  return windows_[Index(window)].shown;
}

// Clamps the window within the screen: at kScreen.left + 10, a move by -50 leaves it at
// kScreen.left.
void VirtualDesktop::MoveWindowBy(WindowId window, int dx, int dy) {
  const WindowSpec& desc = SpecOf(window);
  Point& p = windows_[Index(window)].position;
  p.x = std::clamp(p.x + dx, kScreen.left, kScreen.Right() - desc.width);
  p.y = std::clamp(p.y + dy, kScreen.top, kScreen.Bottom() - desc.height);
}

// at() makes an out-of-range element index throw std::out_of_range rather than read past the list.
ElementState& VirtualDesktop::Mutable(ElementRef element) {
  return windows_[Index(element.window)].elements.at(element.index);
}

const ElementState& VirtualDesktop::State(ElementRef element) const {
  return windows_[Index(element.window)].elements.at(element.index);
}

const ElementState& VirtualDesktop::State(WindowId window, std::string_view name) const {
  ElementRef ref{};
  if (!FindElement(window, name, ref))
    throw std::invalid_argument("no element " + std::string(name));
  return State(ref);
}

void VirtualDesktop::SetText(ElementRef element, std::string_view text) {
  Mutable(element).text = std::string(text);
}

void VirtualDesktop::SetVisible(ElementRef element, bool visible) {
  Mutable(element).visible = visible;
}

// Unless the target is flagged kStretch, it takes the picture's own size. Copying Picture::None
// changes the picture but keeps the rectangle.
void VirtualDesktop::CopyPicture(ElementRef target, ElementRef source) {
  const Picture p = State(source).picture;
  ElementState& t = Mutable(target);
  t.picture = p;
  if ((SpecOf(target).flags & kStretch) == 0 && p != Picture::None) {
    t.rect.width = SpecOf(p).width;
    t.rect.height = SpecOf(p).height;
  }
}

// The cell is 125 pixels square at (x, y), clipped to the surface. With x = -25, y = 300 on a 625
// by 375 surface, the clip is left 0, right 100, top 300, bottom 375, recorded as {0, 300, 100,
// 75}.
void VirtualDesktop::CopyCell(ElementRef surface, ElementRef cell, int x, int y) {
  const Rect area = SpecOf(surface).rect;
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + 125, area.width), bottom = std::min(y + 125, area.height);
  if (right <= left || bottom <= top) return;  // wholly clipped: nothing lands
  CanvasOp op{};
  op.kind = CanvasOp::Cell;
  op.surface = surface;
  op.picture = State(cell).picture;
  op.cell = cell;
  op.clipped = {left, top, right - left, bottom - top};
  canvas_.push_back(op);
  if (canvas_.size() > kCanvasMemory) canvas_.pop_front();
}

// The points are copied, since the span does not own them.
void VirtualDesktop::DrawLine(ElementRef surface, std::span<const Point> points, Rgb colour,
                              int width) {
  CanvasOp op{};
  op.kind = CanvasOp::Line;
  op.surface = surface;
  op.points.assign(points.begin(), points.end());
  op.colour = colour;
  op.width = width;
  canvas_.push_back(op);
  if (canvas_.size() > kCanvasMemory) canvas_.pop_front();
}

void VirtualDesktop::FrameCell(ElementRef surface, Rect cell, Rgb colour) {
  CanvasOp op{};
  op.kind = CanvasOp::Frame;
  op.surface = surface;
  op.clipped = cell;
  op.colour = colour;
  canvas_.push_back(op);
  if (canvas_.size() > kCanvasMemory) canvas_.pop_front();
}

// The banner's texts are stored as owned strings in the log.
void VirtualDesktop::ShowWinBanner(ElementRef surface, const WinBanner& banner) {
  CanvasOp op{};
  op.kind = CanvasOp::Banner;
  op.surface = surface;
  op.text = std::string(banner.amount);
  op.title = std::string(banner.title);
  op.plate = banner.plate;
  op.tier = banner.tier;
  op.celebration = banner.celebration;
  canvas_.push_back(op);
  if (canvas_.size() > kCanvasMemory) canvas_.pop_front();
}

// Out-of-range positions are clamped: 150 records 100, -5 records 0.
void VirtualDesktop::SetGauge(ElementRef gauge, int position) {
  Mutable(gauge).gauge = std::clamp(position, 0, 100);
}

void VirtualDesktop::MoveElement(ElementRef element, int left, int top) {
  ElementState& s = Mutable(element);
  s.rect.left = left;
  s.rect.top = top;
}

void VirtualDesktop::SetFontSize(ElementRef element, int points) {
  Mutable(element).fontSize = points;
}

void VirtualDesktop::SetPanelColour(ElementRef element, Rgb colour) {
  Mutable(element).colour = colour;
}

void VirtualDesktop::SetInk(ElementRef element, Rgb ink) {
  Mutable(element).ink = ink;
}

void VirtualDesktop::SetFaded(ElementRef element, bool faded) {
  Mutable(element).faded = faded;
}

// Only counts repaints, so tests can check that one was asked for.
void VirtualDesktop::Repaint(WindowId window) {
  ++windows_[Index(window)].repaints;
}

// Holds may overlap. Clicks are dropped while any hold remains, and pausedMs_ totals the requested
// milliseconds.
void VirtualDesktop::Pause(int ms, std::function<void()> then) {
  pausedMs_ += ms;
  holds_.push_back({now_ + ms, std::move(then)});
}

VirtualDesktop::Timer& VirtualDesktop::TimerAt(TimerRef timer) {
  return windows_[Index(timer.window)].timers.at(timer.index);
}

// A timer already running keeps its phase. An interval of 0 is treated as 1 ms, so a tick can
// never fall at the same instant it was scheduled.
void VirtualDesktop::StartTimer(TimerRef timer) {
  Timer& t = TimerAt(timer);
  if (t.running) return;
  t.running = true;
  t.nextDue = now_ + std::max(t.interval, 1);
}

void VirtualDesktop::StopTimer(TimerRef timer) {
  TimerAt(timer).running = false;
}

// Setting the same interval leaves the phase alone. A new interval restarts a running timer's
// count from now.
void VirtualDesktop::SetTimerInterval(TimerRef timer, int ms) {
  Timer& t = TimerAt(timer);
  if (t.interval == ms) return;
  t.interval = ms;
  if (t.running) t.nextDue = now_ + std::max(ms, 1);
}

bool VirtualDesktop::IsTimerRunning(TimerRef timer) const {
  return windows_[Index(timer.window)].timers.at(timer.index).running;
}

int VirtualDesktop::TimerInterval(TimerRef timer) const {
  return windows_[Index(timer.window)].timers.at(timer.index).interval;
}

// start_ counts days, so 43200000 elapsed ms add 0.5.
DateTime VirtualDesktop::NowLocal() const {
  return start_ + static_cast<double>(now_) / kMillisPerDay;
}

// The start's fraction of a day, turned into ms, minus the offset, plus elapsed time, is wrapped
// into [0, one day). The double modulo keeps negatives in range: 01:00 local (3600000) with
// utcBehindLocalMs 7200000 and now 0 gives -3600000, which becomes 82800000, that is 23:00.
std::uint32_t VirtualDesktop::MillisSinceMidnightUtc() const {
  const double dayFraction = start_ - std::floor(start_);
  const auto startMs = static_cast<std::int64_t>(std::llround(dayFraction * kMillisPerDay));
  const std::int64_t day = 86400000;
  return static_cast<std::uint32_t>((((startMs - utcBehindLocalMs_ + now_) % day) + day) % day);
}

// Records the question, lets the test act while it is open, and answers at once with the preset
// choice.
bool VirtualDesktop::AskNewGameOverUnusableSave(std::string_view message) {
  questions_.emplace_back(message);
  if (whileAsking_) whileAsking_();
  return answerNewGame_;
}

// Each retry uses up one of retriesLeft_. Once none are left the answer is no. The answer arrives
// as the next event, not within this call.
void VirtualDesktop::AskRetryFailedSave(std::string_view message,
                                        std::function<void(bool retry)> answered) {
  questions_.emplace_back(message);
  if (whileAsking_) whileAsking_();
  const bool retry = retriesLeft_ > 0;
  if (retry) --retriesLeft_;
  Later([answered = std::move(answered), retry] { answered(retry); });
}

void VirtualDesktop::PlayCue(Cue cue) {
  cues_.push_back({now_, cue});
}

WindowId VirtualDesktop::inputWindow() const {
  return modalStack_.empty() ? WindowId::Main : modalStack_.back();
}

// A hidden element reports Hidden; otherwise the click lands on the centre of its current
// rectangle.
ClickResult VirtualDesktop::Click(ElementRef element) {
  if (!State(element).visible) return ClickResult::Hidden;
  return ClickAt(element.window, State(element).rect.Centre());
}

ClickResult VirtualDesktop::Click(WindowId window, std::string_view name) {
  ElementRef ref{};
  if (!FindElement(window, name, ref))
    throw std::invalid_argument("no element " + std::string(name));
  return Click(ref);
}

// Only the shown window on top of the modal stack takes clicks. During a pause the click is
// counted as discarded.
ClickResult VirtualDesktop::ClickAt(WindowId window, Point p) {
  Window& w = windows_[Index(window)];
  if (!w.shown || window != inputWindow()) return ClickResult::NotInputWindow;
  if (!holds_.empty()) {
    ++discardedActions_;
    return ClickResult::Paused;
  }
  const auto& specs = SpecOf(window).elements;
  // The topmost visible picture, or text that takes clicks, under the pointer takes the click;
  // other texts, panels and shapes let it through to what lies beneath.
  for (std::size_t i = specs.size(); i-- > 0;) {
    const ElementState& s = w.elements[i];
    const bool catches = specs[i].kind == Kind::Picture ||
                         ((specs[i].kind == Kind::Label || specs[i].kind == Kind::Panel) &&
                          specs[i].click != kNoClick);
    if (!catches || !s.visible || !s.rect.Contains(p)) continue;
    return Handle({window, static_cast<std::uint16_t>(i)});
  }
  return ClickResult::NoHandler;
}

// Only the outermost click settles the desktop. A click made from inside an event or from the
// player callback returns straight after the handler, as handling_ is above zero there.
ClickResult VirtualDesktop::Handle(ElementRef element) {
  const ElementSpec& desc = SpecOf(element);
  if (desc.click == kNoClick) return ClickResult::NoHandler;
  windows_[Index(element.window)].logic->Click(desc.click, desc.number);
  if (handling_ == 0) Settle();
  return ClickResult::Handled;
}

// The window logic decides: when CloseRequested returns false the window stays open.
void VirtualDesktop::CloseByWindowSystem(WindowId window) {
  Window& w = windows_[Index(window)];
  if (!w.shown || window != inputWindow() || w.logic == nullptr) return;
  if (w.logic->CloseRequested()) Close(window);
  if (handling_ == 0) Settle();
}

// Scripted actions follow one another: with now at 0, Then(100) and then Then(50) run at 100 and
// 150.
void VirtualDesktop::Then(int delayMs, std::function<void()> action) {
  const std::int64_t at = std::max(lastScripted_, now_) + delayMs;
  script_.push_back({at, std::move(action)});
  lastScripted_ = at;
}

// Pending actions come before scripts, timers and pause ends at the current moment.
void VirtualDesktop::Later(std::function<void()> action) {
  pending_.push_back(std::move(action));
}

void VirtualDesktop::ThenClick(int delayMs, ElementRef element) {
  Then(delayMs, [this, element] { Click(element); });
}

void VirtualDesktop::ThenClick(int delayMs, WindowId window, std::string_view name) {
  ElementRef ref{};
  if (!FindElement(window, name, ref))
    throw std::invalid_argument("no element " + std::string(name));
  ThenClick(delayMs, ref);
}

// Returns now when an action is pending. Otherwise it returns the earliest of the first scripted
// action, the running timers of attached windows and the pause ends, or -1 when none exists.
std::int64_t VirtualDesktop::NextEventTime() const {
  if (!pending_.empty()) return now_;
  std::int64_t next = script_.empty() ? -1 : script_.front().at;
  for (const Window& w : windows_) {
    if (w.logic == nullptr) continue;
    for (const Timer& t : w.timers)
      if (t.running && (next < 0 || t.nextDue < next)) next = t.nextDue;
  }
  for (const Hold& h : holds_)
    if (next < 0 || h.until < next) next = h.until;
  return next;
}

// At one moment: what the game asked to run next, then the player's scripted actions, then
// timers in window and timer order, then the end of a pause. A pause drops the actions and
// ticks that fall into it, up to its last millisecond.
void VirtualDesktop::ProcessNextEvent() {
  const std::int64_t at = NextEventTime();
  if (at < 0) return;
  const Handling handling(handling_);
  // The clock never moves backwards, even for events overdue from an earlier time.
  now_ = std::max(now_, at);
  if (!pending_.empty()) {
    auto action = std::move(pending_.front());
    pending_.pop_front();
    action();
    Observe();
    return;
  }
  const bool holding = !holds_.empty();
  if (!script_.empty() && script_.front().at <= now_) {
    auto action = std::move(script_.front().action);
    script_.pop_front();
    // A scripted action falling in a pause is removed and counted, never run.
    if (holding) {
      ++discardedActions_;
      return;
    }
    action();
    Observe();
    return;
  }
  for (std::size_t wi = 0; wi < windows_.size(); ++wi) {
    Window& w = windows_[wi];
    if (w.logic == nullptr) continue;
    for (std::size_t ti = 0; ti < w.timers.size(); ++ti) {
      Timer& t = w.timers[ti];
      if (!t.running || t.nextDue > now_) continue;
      // The next due time advances before the tick is delivered or lost, so the timer's phase is
      // the same either way.
      t.nextDue = now_ + std::max(t.interval, 1);
      if (holding) return;  // the tick is lost; the timer keeps its phase
      w.logic->TimerTick(static_cast<std::uint8_t>(ti));
      Observe();
      return;
    }
  }
  // One call ends at most one hold. Its `then` runs before the actions held back by pauses are
  // released, and those are released only when no hold remains.
  const auto ends =
      std::find_if(holds_.begin(), holds_.end(), [this](const Hold& h) { return h.until <= now_; });
  if (ends == holds_.end()) return;
  auto then = std::move(ends->then);
  holds_.erase(ends);
  if (then) then();
  if (holds_.empty())
    for (auto& action : std::exchange(afterPauses_, {})) pending_.push_back(std::move(action));
  Observe();
}

// The observer, when set, is called after each step that leaves no follow-up queued.
void VirtualDesktop::Observe() {
  // What a step asked to run next belongs to the step: the observer sees whole steps only.
  if (observer_ && pending_.empty() && afterPauses_.empty()) observer_();
}

// The player callback is asked only when nothing is scripted or pending. Handling keeps its clicks
// from settling on their own.
void VirtualDesktop::AskPlayer() {
  // During a pause the player waits for it to end, as its clicks would be dropped.
  if (!script_.empty() || !holds_.empty() || !pending_.empty() || !player_) return;
  const Handling handling(handling_);
  player_();
}

// Events due exactly at the limit still run. The clock then stands at the limit even when nothing
// happened.
void VirtualDesktop::RunFor(std::int64_t ms) {
  const std::int64_t until = now_ + ms;
  for (;;) {
    AskPlayer();
    const std::int64_t next = NextEventTime();
    if (next < 0 || next > until) break;
    ProcessNextEvent();
  }
  now_ = std::max(now_, until);
}

// Returns false when time runs out or no event is left first, with the clock moved to the limit.
bool VirtualDesktop::RunUntil(const std::function<bool()>& done, std::int64_t maxMs) {
  const std::int64_t until = now_ + maxMs;
  // As the observer, `done` is asked only between whole steps.
  const auto holds = [&] { return pending_.empty() && afterPauses_.empty() && done(); };
  while (!holds()) {
    AskPlayer();
    const std::int64_t next = NextEventTime();
    if (next < 0 || next > until) {
      now_ = std::max(now_, until);
      return holds();
    }
    ProcessNextEvent();
  }
  return true;
}

}  // namespace tarvolenka::testing
