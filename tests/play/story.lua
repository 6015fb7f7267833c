-- playtest: --overlay story
-- What Mara chooses not to see is remembered: by the driver at once, in her diary, and in the next morning's paper after a load.
require "support"
require "shift"

local function wave_through(class_key, parting_words, wants_no_change)
  charge(class_key)
  -- Some will not be interrupted: wait until they have had their say.
  wait(1)
  for _ = 1, 400 do
    if not visible("Spoken") then break end
    wait(0.1)
  end
  if not wants_no_change then give_change() end
  click_when_ready("PrintKey")
  listen_until(parting_words)
  listen_until("BarrierButton/Ready")
  await_ready("BarrierButton")
  hold("BarrierButton", 2.5)
end

new_game()
await_ready("OpenBooth", 20)
click("OpenBooth")
click_when_ready("OffenseBook/Volume/Close")

wave_through("VanKey", "Terrible thing, a draught in the eye.")
assert(variable("BribesVar") == 0, "a kindness was taken for a bribe")
wave_through("VanKey", "I never saw you, and you never weighed me.", true)
wave_through("CarKey", "Thank you. Are you here later? I find I have one more.")

listen_until("SummaryContinue")
wait(3)
click_when_ready("SummaryContinue")
wait(1)
click_when_ready("SummaryContinue")
listen_until("I can hear the presses from here. Or it's my chest.")
shot("afterthought")
listen_until("ReadMemo")

restart()
load_game()
listen_until("ReadMemo")
await("Bridge good for a century, says the survey they hid")
shot("paper")
assert(variable("KindnessVar") == 2 and variable("BribesVar") == 1 and variable("AcceptedSurveyJobVar"))
