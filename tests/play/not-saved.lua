-- Run by not-saved.sh, with a data folder that no save can be written under: the day's save fails at the accounts,
-- and the notice that says so stands clear of the accounts' and the shop's tabs and button, in the shop too.
require "support"
require "shift"

local function overlaps(a, b)
  return a.x < b.x + b.w and b.x < a.x + a.w and a.y < b.y + b.h and b.y < a.y + a.h
end

local function notice_clear()
  local notice = where("NotSavedNotice")
  for _, control in ipairs {"AccountsTab", "ShopTab", "SummaryContinue"} do
    local box = where(control)
    assert(not overlaps(notice, box), string.format("the failed save's notice lies over %s", control))
    assert(box.interactable, control .. " does not take a press")
  end
end

new_game()
read_the_paper()
click("OpenBooth")
listen_until("SummaryContinue")
await("Your time card would not file. This shift is not saved.", 10)
notice_clear()
click_when_ready("SummaryContinue")
wait(0.5)
assert(visible("Your time card would not file. This shift is not saved."), "the notice went with the accounts")
notice_clear()
print("the notice stood clear")
