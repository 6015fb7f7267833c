-- After killed.sh has stopped a game: every card lists, which reads every slot, the newest card holds the save written
-- last (its date is in KILLED_WRITTEN_LAST), and it loads and resumes at its checkpoint. A damaged file is logged as an
-- error, which fails the run.
require "support"
require "shift"

local written = os.getenv("KILLED_WRITTEN_LAST") or "no date"
local newest = load_game()
assert(newest == written, "the newest card is of " .. newest .. ", the save written last of " .. written)
for _ = 1, 200 do
  if visible("ReadMemo") or visible("SummaryContinue") then return end
  for _, control in ipairs {"NextLine", "NextBalloon", "NextCutscene"} do
    if visible(control) and pcall(click, control) then break end
  end
  wait(0.3)
end
error("the loaded game resumed at neither checkpoint")
