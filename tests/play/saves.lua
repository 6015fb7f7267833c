-- A day's two saves are listed, newest first; the older is loaded, and one that is deleted stays deleted.
-- playtest: --overlay short-shift
require "support"
require "shift"

-- The mark on each card that holds a save.
local function open_the_cards()
  to_title()
  click("LoadGameButton")
  await_ready("SaveCard#1")
  local marks = {}
  for _, thing in ipairs(screen()) do
    if thing.path:match("/Shift$") then table.insert(marks, thing.text) end
  end
  return table.concat(marks, " ")
end

new_game()
play("careful", {days = 1})
listen_until("ReadMemo")

restart()
local marks = open_the_cards()
assert(marks == "Morning Evening", marks)
shot("cards")
click("SaveCard#2")
click_when_ready("Yes")
await_ready("SummaryContinue", 20)

restart()
open_the_cards()
click("DeleteSave#1")
click_when_ready("Yes")
wait(1)
restart()
marks = open_the_cards()
assert(marks == "Evening", marks)
