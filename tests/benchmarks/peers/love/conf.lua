-- One label in a window of the benchmark's size, for the benchmark to compare the game's start with.
function love.conf(t)
  t.window.title = "One label"
  t.window.width = 1920
  t.window.height = 1080
  t.modules.audio = false
  t.modules.joystick = false
  t.modules.physics = false
  t.modules.sound = false
end
