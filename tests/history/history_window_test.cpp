// The history and statistics windows: the games they list and redraw are the games played, and
// the figures they show are those of the history, beside the machine's exact return.

#include <algorithm>
#include <fstream>
#include <sstream>

#include "history/history_words.h"
#include "history/json_reader.h"
#include "history/past_game.h"
#include "history/statistics_window.h"
#include "tests/support/machine_fixture.h"

namespace tarvolenka {
namespace {

class HistoryWindows : public MachineTest {
 protected:
  // Builds its own Game over the test directory's save file. The return-rate callback records each
  // (lines, stake) it is asked for and always answers 96.4.
  void SetUp() override {
    game_ = std::make_unique<Game>(desk_, dir_ / kSaveFileName,
                                   [this](int lines, int stake) -> std::optional<double> {
                                     asked_.emplace_back(lines, stake);
                                     return 96.4;
                                   });
    game_->main().SetBonusStep(nullptr);
    // The desk starts only after the Game exists.
    desk_.Start();
  }
  void Spin() {
    Click(MainEl::StartButton);
    // Waits, for up to 600000 ms of desk time, until the start control is enabled again, which is
    // when the spin and anything it triggered are over.
    desk_.RunUntil([this] { return m().StartEnabled == 1; }, 600000);
  }
  // Opens the history with its key, runs `inside` while it shows, then closes it.
  void InHistory(const std::function<void()>& inside) {
    // The press does not return until the window has closed, so the work is queued first. It runs
    // 10 ms after the window opens, and closing by the window system is what ends the press.
    desk_.Then(10, [this, inside] {
      inside();
      desk_.CloseByWindowSystem(WindowId::History);
    });
    ASSERT_EQ(desk_.Press(Key::H), testing::ClickResult::Handled);
    EXPECT_FALSE(desk_.IsShown(WindowId::History));
  }
  // Keeps only the canvas operations drawn on the history's reel surface.
  std::vector<testing::CanvasOp> DrawnOnHistory() const {
    std::vector<testing::CanvasOp> ops;
    for (const testing::CanvasOp& op : desk_.canvas())
      if (op.surface == Ref(HistoryEl::Reels)) ops.push_back(op);
    return ops;
  }
  // One entry per request for the exact return, in call order.
  std::vector<std::pair<int, int>> asked_;
};

TEST_F(HistoryWindows, AGameIsRedrawnWithItsSymbolsItsLinesAndItsMarkedCells) {
  WaitFor(Winning);
  Spin();
  const ReelWindow won = m().Reels;
  const WinningLineFlags winning = cycle().winningLines();
  WaitFor(Losing);
  Spin();
  // Games are listed newest first, so row 0 is the losing game and row 1 the winning one.
  InHistory([&] {
    EXPECT_EQ(game_->history().games().size(), 2u);
    EXPECT_NE(desk_.Text(Ref(HistoryRow(0))).find("без печалба"), std::string::npos);
    desk_.ClearCanvas();
    desk_.Click(Ref(HistoryRow(1)));
    EXPECT_EQ(game_->history().selected(), 1);
    const auto ops = DrawnOnHistory();
    std::vector<Picture> cells;
    int lines = 0, frames = 0;
    for (const auto& op : ops) {
      if (op.kind == testing::CanvasOp::Cell) cells.push_back(op.picture);
      lines += op.kind == testing::CanvasOp::Line ? 1 : 0;
      frames += op.kind == testing::CanvasOp::Frame ? 1 : 0;
    }
    std::vector<Picture> expected;
    // Cells are expected row by row, reels 1 to 5 within each row: 15 pictures in all.
    for (int row = 1; row <= 3; ++row)
      for (int reel = 1; reel <= kReels; ++reel)
        expected.push_back(SpecOf(Ref(SymbolPicture(won.at(row, reel)))).picture);
    EXPECT_EQ(cells, expected);
    // Each winning line is drawn once, and each cell in a winning run gets one frame.
    EXPECT_EQ(lines, std::count(winning.begin(), winning.end(), 1));
    int covered = 0;
    for (const auto& reel : CellsOfWinningRuns(won, winning))
      for (const WinningCell& c : reel) covered += c.covered ? 1 : 0;
    EXPECT_EQ(frames, covered);
    EXPECT_NE(desk_.Text(Ref(HistoryEl::Details)).find(" на линия"), std::string::npos);
  });
}

TEST_F(HistoryWindows, ArrowsWalkTheGamesAndTheFreeSpinsOfOne) {
  WaitFor(Scatters(3));
  Spin();
  // Waits until the ten free spins have run out and the controls are enabled again.
  desk_.RunUntil([this] { return cycle().freeSpins() == 0 && m().StartEnabled == 1; }, 6000000);
  WaitFor(Losing);
  Spin();
  InHistory([&] {
    EXPECT_FALSE(desk_.Visible(Ref(HistoryEl::NextSpin)));  // the newest game has one spin
    // A button is treated as faded when it is drawn in the spent wood colour.
    const auto faded = [this](HistoryEl button) {
      return desk_.State(Ref(button)).colour == build::kWoodButtonSpent;
    };
    EXPECT_TRUE(faded(HistoryEl::NewerButton));  // nothing newer than the newest
    EXPECT_FALSE(faded(HistoryEl::OlderButton));
    desk_.Press(Key::Down);
    ASSERT_EQ(game_->history().selected(), 1);
    EXPECT_FALSE(faded(HistoryEl::NewerButton));
    EXPECT_TRUE(faded(HistoryEl::OlderButton));  // the oldest of the two
    const PastGame& freeGame = game_->history().games()[1];
    // A free-spins game holds its triggering spin followed by the free spins, so at least 11.
    ASSERT_GE(freeGame.spins.size(), 11u);
    // Right steps through the spins of the selected game. Pressing it size - 1 times reaches the
    // last spin.
    for (std::size_t i = 1; i < freeGame.spins.size(); ++i) desk_.Press(Key::Right);
    EXPECT_EQ(game_->history().spin(), static_cast<int>(freeGame.spins.size()) - 1);
    EXPECT_FALSE(desk_.Visible(Ref(HistoryEl::NextSpin)));
    EXPECT_NE(desk_.Text(Ref(HistoryEl::SpinText)).find("Безплатно"), std::string::npos);
    // Moving to another game resets the spin back to 0.
    desk_.Press(Key::Up);
    EXPECT_EQ(game_->history().selected(), 0);
    EXPECT_EQ(game_->history().spin(), 0);
  });
}

TEST_F(HistoryWindows, OpensOnlyWithTheControlsEnabledAndPausesAutoPlay) {
  Click(MainEl::StartButton);
  ASSERT_TRUE(Spinning());
  // While the reels spin, the history key does nothing.
  desk_.Press(Key::H);
  EXPECT_FALSE(desk_.IsShown(WindowId::History));
  FinishSpin();
  WaitFor(NoFeature);
  Click(MainEl::AutoPlayBox);  // spins at once, then waits for the next
  FinishSpin();
  desk_.RunFor(1000);
  ASSERT_TRUE(Running(MainTimer::AutoPlay));
  // Inside the window, auto-play's timer is stopped and no spin starts. Once the window closes,
  // the timer is running again.
  desk_.Then(5000, [this] {
    EXPECT_FALSE(Running(MainTimer::AutoPlay));
    EXPECT_FALSE(Spinning());
    desk_.CloseByWindowSystem(WindowId::History);
  });
  Click(MainEl::HistoryButton);
  EXPECT_TRUE(Running(MainTimer::AutoPlay));
}

TEST_F(HistoryWindows, StatisticsShowTheHistorysFiguresAndTheExactReturnForTheLinesPlayed) {
  for (int i = 0; i < 3; ++i) {
    // Three games are played, losing, winning, losing, so the session count is 3 and the session
    // includes one win.
    WaitFor(i == 1 ? Winning : Losing);
    Spin();
  }
  // The line count changes just before the statistics open. This means the exact return is asked
  // for the lines now set, and only once.
  Click(MainEl::LinesMinus);
  InHistory([&] {
    desk_.Press(Key::S);
    ASSERT_TRUE(desk_.IsShown(WindowId::Statistics));
    // The expected texts come from the history file itself, with the form's session start
    // separating the session from the lifetime.
    const StatsPair stats = ComputeStats(game_->historyFile().Read().lines, form().sessionStart());
    ASSERT_EQ(stats.session.games, 3);
    const StatisticsText text = DescribeStats(stats);
    EXPECT_EQ(desk_.Text(Ref(StatisticsEl::Lifetime)), text.lifetime);
    EXPECT_EQ(desk_.Text(Ref(StatisticsEl::Session)), text.session);
    EXPECT_EQ(text.lifetime.substr(0, 2), "3\n");
    const std::string won = "\n" + std::to_string(stats.session.won) + "\n";
    EXPECT_NE(text.session.find(won), std::string::npos);
    desk_.Click(Ref(StatisticsEl::CloseButton));
    EXPECT_FALSE(desk_.IsShown(WindowId::Statistics));
    desk_.Click(Ref(HistoryEl::CloseButton));  // and the history closes by its own button too
    EXPECT_FALSE(desk_.IsShown(WindowId::History));
  });
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0], std::pair(s().LineCount, s().LineStake));
  // 96.4 is shown with a comma and two decimals.
  EXPECT_NE(desk_.Text(Ref(StatisticsEl::MachineReturn)).find("96,40 %"), std::string::npos);
}

TEST(StatisticsCard, ShadesOneBandPerFigureAndHoldsThemAll) {
  const std::string names = DescribeStats({}).names;
  // The names column has one line break per figure row, so it fills exactly the rows the card
  // shades.
  EXPECT_EQ(std::count(names.begin(), names.end(), '\n'), statistics_window::kFigureRows);
  const Rect card = statistics_window::kFiguresCard;
  const Rect shown = SpecOf(Ref(StatisticsEl::Names)).rect;
  EXPECT_LE(shown.Bottom(), card.Bottom());
  EXPECT_LE(card.Bottom(), SpecOf(Ref(StatisticsEl::Notice)).rect.top);
}

// A win lost in a double-up still counts as won, so the double-ups' own row says what went in
// and what came back.
TEST(StatisticsCard, ShowsTheWinsTakenIntoDoubleUpsBesideWhatCameBack) {
  StatsPair stats;
  stats.lifetime.doubleUps = 2;
  stats.lifetime.doublesLost = 1;
  stats.lifetime.doublesWon = 1;
  stats.lifetime.doubleStaked = 20'400;
  stats.lifetime.doubleCollected = 800;
  const StatisticsText text = DescribeStats(stats);
  // Returns line n of a column, counting from 0, by reading n + 1 lines.
  auto row = [](const std::string& column, std::size_t n) {
    std::istringstream lines(column);
    std::string line;
    for (std::size_t k = 0; k <= n; ++k) std::getline(lines, line);
    return line;
  };
  std::size_t n = 0;
  while (row(text.names, n) != "    заложено / върнато") ASSERT_LT(++n, 20u);
  EXPECT_EQ(row(text.names, n - 1), "Дубъли (спечелени / загубени)");
  EXPECT_EQ(row(text.lifetime, n - 1), "2 (1 / 1)");
  EXPECT_EQ(row(text.lifetime, n), "20400 / 800");
}

TEST_F(HistoryWindows, AnEmptyOrDamagedHistorySaysSoAndListsOnlyWholeGames) {
  InHistory([&] { EXPECT_TRUE(desk_.Visible(Ref(HistoryEl::EmptyNotice))); });
  WaitFor(Losing);
  Spin();
  // Appends one game whose spin has a single cell, followed by a line cut off mid-object. Neither
  // is listed, leaving only the game really played.
  std::ofstream(dir_ / kHistoryFileName, std::ios::app)
      << "{\"version\":1,\"kind\":\"game\",\"spins\":[{\"cells\":[99]}]}\n{\"version\":1,\n";
  InHistory([&] {
    EXPECT_FALSE(desk_.Visible(Ref(HistoryEl::EmptyNotice)));
    EXPECT_EQ(game_->history().games().size(), 1u);
    EXPECT_FALSE(desk_.Visible(Ref(HistoryRow(1))));
  });
}

TEST(PastGames, AGameKeptUnderWayReadsBackWithItsBeginningAndSpinsToGoOnFrom) {
  GameRecord g;
  // The small added fraction must come back exactly, so the beginning is kept at full precision.
  g.start = MakeDateTime(2026, 12, 9, 21, 5, 7) + 1e-7;
  g.lineCount = 20;
  g.lineStake = 5;
  g.level = 3;
  g.stake = 100;
  g.balanceBefore = 5'000;
  SpinRecord paid;
  paid.cells.fill(2);
  SpinRecord free = paid;
  free.free = true;
  g.spins = {paid, free};
  const std::optional<GameRecord> back = ParseOpenGame(GameLine(g, 4'900, true));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->start, g.start);
  EXPECT_EQ(back->lineCount, 20);
  EXPECT_EQ(back->lineStake, 5);
  EXPECT_EQ(back->level, 3);
  EXPECT_EQ(back->stake, 100);
  EXPECT_EQ(back->balanceBefore, 5'000);
  ASSERT_EQ(back->spins.size(), 2u);
  EXPECT_TRUE(back->spins[1].free);
  // An award line is not read as a game under way.
  EXPECT_FALSE(ParseOpenGame(AwardLine("level_up", g.start, 100, 4, 107)));
}

TEST(PastGames, ReadBackAsWrittenWithTheDoubleUpOnTheGameBeforeIt) {
  GameRecord g;
  g.start = MakeDateTime(2026, 12, 9, 21, 5, 7);
  g.lineCount = 50;
  g.lineStake = 10;
  g.stake = 500;
  // A balance this large must read back exactly in balanceAfter below, 1130 higher.
  g.balanceBefore = 9'000'000'000'000'000'000;
  SpinRecord spin;
  for (std::size_t i = 0; i < spin.cells.size(); ++i) spin.cells[i] = SymbolId(1 + i % 15);
  spin.wins = {{1, 10, 3, 2, 800}, {20, 10, 3, 2, 800}};
  spin.bonusPlayed = true;
  spin.bonus = {2, 3, 1, {{"meze", 1, 3, 30}, {"meze", 2, 5, 0}}, 300};
  g.spins = {spin};
  const std::vector<std::string> lines{
      GameLine(g, g.balanceBefore + 1130),
      DoubleUpLine(g.start + 0.0001, 1630, 3260, {{1, 1, false}}, 1),
      GameLine(g, 7),
      AwardLine("level_up", g.start, 100, 4, 107),
  };
  // Games come back newest first, so games[1] is the first written one. The double-up line
  // attaches to the game written before it, and the award line is not a game.
  const std::vector<PastGame> games = RecentGames(lines, 100);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_FALSE(games[0].doubleUp);
  ASSERT_TRUE(games[1].doubleUp);
  EXPECT_EQ(games[1].doubleUp->collected, 3260);
  EXPECT_EQ(games[1].balanceAfter, 9'000'000'000'000'001'130);
  EXPECT_EQ(games[1].timeText, "2026-12-09 21:05:07");
  const SpinRecord& back = games[1].spins[0];
  EXPECT_EQ(back.cells, spin.cells);
  ASSERT_EQ(back.wins.size(), 2u);
  EXPECT_EQ(back.wins[1].line, 20);
  EXPECT_EQ(back.wins[1].factor, 2);
  ASSERT_EQ(back.bonus.picks.size(), 2u);
  EXPECT_STREQ(back.bonus.picks[1].stage, "meze");
  EXPECT_EQ(back.bonus.picks[1].row, 2);
  // The second argument caps how many games come back.
  EXPECT_EQ(RecentGames(lines, 1).size(), 1u);

  const std::string words = SpinDetails(games[1], 0);
  EXPECT_NE(words.find("3 × водка с множител ×2 на линии 1, 20: 2 × 800 = 1600"), std::string::npos)
      << words;
  EXPECT_NE(words.find("ред 2, мезе 5 → нула. Изплатени 300 = 30 × 10 на линия."),
            std::string::npos)
      << words;
  EXPECT_NE(words.find("водка, излезе водка ✓. Прибрани 3260."), std::string::npos) << words;
}

TEST(HistoryStats, AnEditedHistoryOfHugeWinsSaturatesRatherThanWrapping) {
  const std::string line =
      R"({"version":1,"kind":"game","t":46365.5,"stake":1,"won":7277124529082131341,)"
      R"("spins":[{"bonus":{"bonus_kind":1,"bonus_paid":7277124529082131341}}]})";
  // Each line wins about 7.28e18. The two together exceed INT64_MAX, so the totals are expected to
  // stop at INT64_MAX.
  const StatsPair stats = ComputeStats({line, line}, 0);
  EXPECT_EQ(stats.lifetime.won, INT64_MAX);
  EXPECT_EQ(stats.lifetime.bonusPaid[1], INT64_MAX);
  EXPECT_EQ(stats.lifetime.credited(), INT64_MAX);
}

TEST(JsonReader, RejectsWhatIsNotOneWholeValue) {
  // The inputs are: empty, unclosed, a trailing comma, a missing comma, trailing text, a doubled
  // minus, deep nesting, and an integer too big for 64 bits.
  for (const char* bad :
       {"", "{", "{\"a\":1,}", "[1 2]", "{\"a\":1} x", "{\"a\":--1}",
        "[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]", "{\"a\":99999999999999999999}"})
    EXPECT_FALSE(ParseJson(bad)) << bad;
  const auto v = ParseJson(R"({"a":-9223372036854775808,"b":[true,null,"x\"y"],"c":1.5})");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Int("a"), INT64_MIN);
  EXPECT_EQ(v->Items("b")[2].text, "x\"y");
  // 1.5 is not an integer, so Int falls back to the default given.
  EXPECT_EQ(v->Int("c", -1), -1);
}

}  // namespace
}  // namespace tarvolenka
