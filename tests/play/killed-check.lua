-- After killed.sh has stopped a game: every card lists, which reads every slot, and the newest save loads and resumes at
-- its checkpoint. A damaged file is logged as an error, which fails the run.
require "support"
require "shift"

load_game()
for _ = 1, 200 do
  if visible("ReadMemo") or visible("SummaryContinue") then return end
  for _, control in ipairs {"NextLine", "NextBalloon", "NextCutscene"} do
    if visible(control) and pcall(click, control) then break end
  end
  wait(0.3)
end
error("the loaded game resumed at neither checkpoint")
