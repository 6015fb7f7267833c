-- Every conversation in the album plays again at the title, where no game has given its variables a value: each finds
-- them at their initial values, and none logs an error.
-- The appraisal, which compares a count of flyers, goes first, as the first replay also lays the scene they play in.
-- playtest: --config cheat --size 1440x1080
require "support"
require "shift"

local TALKS = {"The appraisal", "First evening", "The interview", "Rent night", "On the quay", "Twenty-five",
               "One more question", "The other side", "Five lamps", "The keys", "Notice to quit", "The count",
               "The machines", "The first bus"}

to_title()
cheat("CheatUnlockGallery")
click_when_ready("ExtrasButton")
for index, talk in ipairs(TALKS) do
  click_when_ready("TalksTab")
  hover("TalksPage")
  scroll(index <= 7 and 5 or -5)
  wait(0.5)
  click_when_ready(talk)
  await("NextLine")
  listen_until_ready("FlyersTab", 150)
end
