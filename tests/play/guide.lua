-- playtest: --overlay inspection
-- playtest: --overlay inspection --touch --size 1440x1080
-- Reads both guides and the memo from cover to cover.
require "support"
require "shift"

new_game()
read_the_paper()
wait(1)
shot("morning-memo")
click("OpenBooth")
await_ready("RuleBook/Volume/Close")

for _, volume in ipairs {{"RuleBook", 11}, {"OffenseBook", 5}} do
  local book, pages = table.unpack(volume)
  for page = 1, pages do
    shot(book .. "-" .. page)
    assert(visible(book .. "/Volume/Previous") == (page > 1))
    assert(visible(book .. "/Volume/Next") == (page < pages))
    if page < pages then click(book .. "/Volume/Next") end
    wait(0.1)
  end
end
assert(visible("The boot scan") and visible("Travel permits"))
click("Tab#2")
await("The weigh-bridge")
click("OffenseBook/Volume/Close")
click("RuleBook/Volume/Close")

-- The shift begins once both are shut, and the guide opens again where it was left.
await("Plate", 20)
click_when_ready("GuideBook")
await("The boot scan")
click_when_ready("PinnedMemo")
await_ready("CloseMemo")
assert(visible("Turn back Tarnwick plates (TW).") and not visible("Never turn back the Supervisor. It has happened."))
shot("memo")
click("AllRulesButton")
await("Never turn back the Supervisor. It has happened.")
wait(0.5)
shot("all-rules")
