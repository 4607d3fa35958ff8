/*
 * Runs the golden board window by drawing the board held in GoldenBoardRules and passing it the
 * player's picks. OnShow either restores a saved board or deals a fresh one for the round's golden
 * pick, then starts the pick ring. Clicks reach PickCell, which asks the rules for the outcome,
 * records it, and redraws the ladder or the foul count along with the cell. When a pick ends the
 * game, RevealRest opens the remaining cells one per pause and then closes the window.
 */
#include "bonus/golden_board_window.h"

#include <string>

#include "catalogue/durations.h"
#include "core/sound.h"

namespace tarvolenka {

// The ring frames and takes a cell only while the game runs and that cell is still covered.
GoldenBoardWindow::GoldenBoardWindow(Desktop& desktop, Machine& machine, const BonusRules& bonus)
    : d_(desktop),
      m_(machine),
      bonus_(bonus),
      ring_(desktop, WindowId::GoldenBoard,
            [this](int cell) { return !rules_.Over() && rules_.IsCovered(cell); }) {}

void GoldenBoardWindow::OnShow() {
  // Each cell is reset to the unfaded cover first, so no picture from an earlier showing remains.
  for (int k = 1; k <= kBoardCells; ++k) {
    d_.CopyPicture(Ref(BoardCell(k)), Ref(GoldenBoardEl::StoreCover));
    d_.SetFaded(Ref(BoardCell(k)), false);
  }
  d_.SetVisible(Ref(GoldenBoardEl::Status), false);
  d_.SetVisible(Ref(GoldenBoardEl::Banner), true);
  if (const auto restored = TakeRestore()) {
    rules_.Restore(*restored, bonus_.round().goldenPick);
    UpdateLadder();
    UpdateFoulsLeft();
    // A restored board reopens the cells already picked, unfaded, as the player's own picks.
    for (int k = 1; k <= kBoardCells; ++k)
      if (!rules_.IsCovered(k)) ShowCell(k, false);
  } else {
    rules_.Deal(bonus_.round().goldenPick, m_.Rng);
    UpdateLadder();
    UpdateFoulsLeft();
    Progress();
  }
  ring_.Start();
}

BonusWindowState GoldenBoardWindow::Snapshot() const {
  return rules_.Snapshot();
}

void GoldenBoardWindow::UpdateLadder() {
  const Rect ladder = SpecOf(Ref(GoldenBoardEl::Ladder)).rect;
  // The rung is also the count of coins found, and it indexes kLadderTable for the marker's offset
  // below the ladder's top.
  const LadderRung& rung = kLadderTable[static_cast<std::size_t>(rules_.rung())];
  d_.MoveElement(Ref(GoldenBoardEl::LadderMarker), ladder.left, ladder.top + rung.markerOffset);
  d_.SetText(Ref(GoldenBoardEl::CoinsFound), "Намерени монети: " + std::to_string(rules_.rung()));
}

// Counts down from the fouls the golden pick allowed to none, when the game is over.
void GoldenBoardWindow::UpdateFoulsLeft() {
  // With a golden pick of 3 and one foul found, the text reads "2 от 3".
  const int allowed = bonus_.round().goldenPick;
  d_.SetText(Ref(GoldenBoardEl::FoulsLeft),
             "Оставащи фалове: " + std::to_string(allowed - rules_.fouls()) + " от " +
                 std::to_string(allowed));
}

void GoldenBoardWindow::Click(std::uint16_t handler, int number) {
  switch (static_cast<GoldenBoardClick>(handler)) {
    case GoldenBoardClick::None:
      return;
    case GoldenBoardClick::PickCell:
      return PickCell(number);
  }
}

void GoldenBoardWindow::PickCell(int cell) {
  const auto picked = rules_.Pick(cell);
  // An empty result means the rules refused the pick, so nothing is recorded or redrawn.
  if (!picked) return;
  m_.Record.bonusPicks.push_back({"cell", 0, cell, picked->coin ? 1 : 0});
  if (picked->coin)
    UpdateLadder();
  else
    UpdateFoulsLeft();
  ShowCell(cell, false);
  ring_.Place(cell);
  PlayCue(d_, m_.State, picked->coin ? Cue::Hit : Cue::Miss);
  Progress();
  if (picked->over) {
    ring_.Wait();
    // The prompt gives way to where the ladder stopped while the rest of the board is shown.
    d_.SetVisible(Ref(GoldenBoardEl::Banner), false);
    const ElementRef status = Ref(GoldenBoardEl::Status);
    d_.SetText(status, "Край: стълбата спря на " + std::to_string(rules_.prize()));
    d_.SetVisible(status, true);
    RevealRest();
  }
}

void GoldenBoardWindow::RevealRest() {
  // UncoverNext gives 0 once no cell is left covered. Each earlier step schedules the next through
  // Pause, so one cell opens per kBoardRevealStep.
  if (const int cell = rules_.UncoverNext()) {
    ShowCell(cell, true);
    d_.Repaint(WindowId::GoldenBoard);
    d_.Pause(durations::kBoardRevealStep, [this] { RevealRest(); });
    return;
  }
  d_.Repaint(WindowId::GoldenBoard);
  d_.Pause(durations::kBoardEnd, [this] { d_.Close(WindowId::GoldenBoard); });
}

// The cells the board opens itself once the game is over are faded, so the player's own picks
// stand out among them.
void GoldenBoardWindow::ShowCell(int cell, bool openedByBoard) {
  const auto source = rules_.IsCoin(cell) ? GoldenBoardEl::StoreCoin : GoldenBoardEl::StoreFoul;
  d_.CopyPicture(Ref(BoardCell(cell)), Ref(source));
  d_.SetFaded(Ref(BoardCell(cell)), openedByBoard);
}

}  // namespace tarvolenka
