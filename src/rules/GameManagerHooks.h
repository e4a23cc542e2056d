#pragma once

#include <string>

#include "data/LoseCondition.h"
#include "data/WinCondition.h"

namespace korv::rules {

/// The day-phase director's end-of-game states.
class EndGameDirector {
public:
    virtual ~EndGameDirector() = default;
    virtual void GoToEndGameWin() = 0;
    virtual void GoToEndGameLose() = 0;
};

/// The achievements and leaderboards posted at the end of a game.
class EndGamePostings {
public:
    virtual ~EndGamePostings() = default;
    virtual void UpdateEndGameAchievements(data::WinCondition condition) = 0;
    virtual void UpdateWeeklyAchievements(bool infiniteMode) = 0;
    virtual void UpdateWeeklyLeaderboards(int day, bool infiniteMode, int totalEarnings, int weekMaxSalePrice,
                                          const std::string& nickName) = 0;
    virtual void UpdateWinGameLeaderboards(int day, float timePlayedInSeconds, bool infiniteMode,
                                           const std::string& nickName) = 0;
};

/// The end-game screens' descriptions, from the sentence builder.
class EndGameTexts {
public:
    virtual ~EndGameTexts() = default;
    virtual std::string WinConditionDescription(data::WinCondition condition) = 0;
    virtual std::string LoseConditionDescription(data::LoseCondition condition) = 0;
};

/// The engine's game clock, in seconds.
class PlayClock {
public:
    virtual ~PlayClock() = default;
    virtual float GameTime() const = 0;
};

/// The large generic window that shows an error to the player.
class ErrorWindow {
public:
    virtual ~ErrorWindow() = default;
    virtual void Show(const std::string& title, const std::string& message) = 0;
};

/// What the game manager reaches in the screens and platform services. An absent one is skipped,
/// as an unavailable service is; without a clock no play time is counted; without texts the
/// descriptions stay empty.
struct GameManagerHooks {
    EndGameDirector* director = nullptr;
    EndGamePostings* postings = nullptr;
    EndGameTexts* texts = nullptr;
    const PlayClock* clock = nullptr;
    ErrorWindow* errorWindow = nullptr;
};

}  // namespace korv::rules
