-- Whole seasons played one after another in one process by the careful bot, from the start of the program and then
-- from the title screen that each ending goes back to: the peak memory of each.
package.path = debug.getinfo(1, "S").source:match("^@(.-)[^/]*$") .. "?.lua;" .. package.path
require "booth"

local SEASONS = tonumber(os.getenv("SEASONS") or 3)

for season = 1, SEASONS do
  local played = measure(function() play("careful") end)
  report("season_" .. season .. "_peak_mib", played.peak_mib)
  report("season_" .. season .. "_mib", played.resident_mib)
  report("season_" .. season .. "_frames", played.frames)
end
