-- A full-screen conversation: portraits that stand whole, a branch, a choice, and the auto, skip, hide and log controls.
-- playtest: --overlay dialogue --scene stage
-- playtest: --overlay dialogue --scene stage --touch --size 1024x768

local function shows(words)
  for _, thing in ipairs(screen()) do
    if thing.text and thing.text:find(words, 1, true) then return true end
  end
  return false
end

local function await_words(words)
  for _ = 1, 150 do
    if shows(words) then return end
    wait(0.1)
  end
  error("nobody said: " .. words)
end

local function next_line()
  await("Sheet/More")
  click({500, 300})
end

-- Both portraits stand whole, a sixteenth of the width clear of the window's sides and top, and apart.
local function portraits_stand_whole()
  local window = where("NextLine")
  local left, right = where("Portrait#1"), where("Portrait#2")
  if left.x > right.x then left, right = right, left end
  for _, portrait in ipairs {left, right} do
    local margin = window.w / 16
    assert(portrait.x >= margin and portrait.x + portrait.w <= window.w - margin and portrait.y >= margin,
           string.format("a portrait at x %.0f to %.0f, y from %.0f, crowds the window's edge", portrait.x,
                         portrait.x + portrait.w, portrait.y))
  end
  assert(left.x + left.w < right.x, "the portraits overlap")
end

await_ready("Earn")
click("Earn")
click("Evening")
await_ready("AutoLines")
await_words("the only room that they heat.")
click("AutoLines")  -- With no settings it starts on.
wait(2)
assert(shows("the only room"), "it went on by itself with Auto off")

next_line()
await_words("pay in fish?")
wait(1)
portraits_stand_whole()
next_line()
await_words("Rb 120 to our name.")
shot("conversation")
portraits_stand_whole()
click("AutoLines")
await_words("Lots of people like that number.")
click("AutoLines")

click("HidePanel")
wait(0.5)
assert(not shows("Lots of people like that number."))
shot("conversation-hidden")
click("ShowPanel")
await_ready("HidePanel")
assert(shows("Lots of people like that number."), "hiding the panel moved the conversation on")

click("SkipLines")
await_ready("Have my half. I ate at the booth.")
assert(not visible("SkipLines"))
shot("conversation-choice")
click("Have my half. I ate at the booth.")
assert(variable("SharedSupperVar") == true)

click("OpenLog")
await_ready("ConversationLog/Frame/Sheet/Close")
assert(shows("They took forty men."))
shot("conversation-log")
click("ConversationLog/Frame/Sheet/Close")
await_ready("SkipLines")

for _ = 1, 4 do next_line() end
await_words("being at sea, young man.")
assert(visible("???"))
shot("conversation-unnamed")

click("SkipLines")
await_words("Nine more shifts.")
wait(2)
assert(shows("Nine more shifts."), "the skip took the last line")
next_line()
await_ready("Interview")
assert(not visible("Portraits"))
