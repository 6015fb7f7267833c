-- Seasons played one after another in one process by the careful bot, from the start of the program and then from
-- the title screen that each ending goes back to: the peak memory of each. With --days, each is cut short after so
-- many days and left through the pause menu, as a smoke run.
package.path = debug.getinfo(1, "S").source:match("^@(.-)[^/]*$") .. "?.lua;" .. package.path
require "booth"

local SEASONS = tonumber(os.getenv("SEASONS") or 3)

for season = 1, SEASONS do
  local played = measure(function()
    play("careful")
    if not visible("NewGameButton") then
      open_the_booth()
      click_when_ready("PauseButton")
      click_when_ready("MainMenuButton")
      click_when_ready("ConfirmMainMenu")
      to_title()
    end
  end)
  report("season_" .. season .. "_peak_mib", played.peak_mib)
  report("season_" .. season .. "_mib", played.resident_mib)
end
