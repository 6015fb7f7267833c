-- The steps of a day on the empty road. `require "evenings"` makes them global.
require "support"
require "shift"

function open_the_booth()
  read_the_paper()
  click("OpenBooth")
end

function settle_the_summary()
  listen_until("SummaryContinue")
  wait(3)
  click_when_ready("SummaryContinue")
  wait(1)
  if visible("SummaryContinue") then click_when_ready("SummaryContinue") end
end

-- Clicks through conversations and cutscenes until `target` shows.
function watch_until(target)
  for _ = 1, 300 do
    if visible(target) then return wait(1) end
    for _, control in ipairs {"NextLine", "NextCutscene"} do
      if visible(control) then pcall(click, control) end
    end
    wait(0.4)
  end
  await(target)
end
