-- One day played again and again from the title screen, by the careful bot: the memory and the time of each play.
package.path = debug.getinfo(1, "S").source:match("^@(.-)[^/]*$") .. "?.lua;" .. package.path
require "booth"

local PLAYS = tonumber(os.getenv("PLAYS") or 30)

for play_number = 1, PLAYS do
  local cpu = os.clock()
  local played = measure(function()
    start_on_day(2)
    play("careful", {days = 1})
    open_the_booth()
    click_when_ready("PauseButton")
    click_when_ready("MainMenuButton")
    click_when_ready("ConfirmMainMenu")
    to_title()
  end)
  report("play_" .. play_number .. "_mib", played.resident_mib)
  report("play_" .. play_number .. "_s", played.wall_s)
  report("play_" .. play_number .. "_cpu_s", os.clock() - cpu)
end
