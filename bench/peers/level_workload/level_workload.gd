# The shared level workload in Godot 3, as bench/level_workload builds it for the engine and for
# bare Bullet: a G x G floor of static tiles (11 by default), T triggers on every fourth tile (30),
# 10 kinematic movers sliding across rows on a sine, and a hero box rolled over its bottom edges
# along the snake path, its pose written every physics frame. Prints, like level_workload:
#   RESULT frames=N entries=E loop_usec=T
extends Spatial

const FRAMES := 20000
const MOVERS := 10
const FRAMES_PER_ROLL := 15
const DEGREES_PER_FRAME := 6.0
const TILE_HALF := Vector3(0.5, 0.1, 0.5)
const HERO_HALF := Vector3(0.5, 0.5, 0.5)
const TRIGGER_HALF := Vector3(0.3, 0.3, 0.3)
const MOVER_HALF := Vector3(0.4, 0.4, 0.4)

var grid := 11
var triggers := 30
var hero: RigidBody
var movers := []
var entries := 0
var frame := 0
var started := 0

# The snake, one way: rows along +x and -x in turn, a step along +z between them.
var snake := []
var position := Vector3()
var rotation_now := Quat()
var frame_of_roll := 0
var rolls := 0
var axis := Vector3()
var pivot := Vector3()


func _ready() -> void:
	var args := OS.get_cmdline_args()
	for i in range(args.size() - 1):
		if args[i] == "--grid":
			grid = int(args[i + 1])
		elif args[i] == "--triggers":
			triggers = int(args[i + 1])
	for i in range(grid * grid):
		add_child(box(StaticBody.new(), tile_position(i), TILE_HALF))
	for k in range(triggers):
		var area := Area.new()
		add_child(box(area, trigger_position(k), TRIGGER_HALF))
		area.connect("body_entered", self, "_on_entered")
	for j in range(MOVERS):
		var mover := KinematicBody.new()
		add_child(box(mover, mover_position(j, 0), MOVER_HALF))
		movers.append(mover)
	hero = RigidBody.new()
	hero.mass = 1.0
	hero.can_sleep = false
	add_child(box(hero, hero_start(), HERO_HALF))
	for row in range(grid):
		var along := Vector3(1 if row % 2 == 0 else -1, 0, 0)
		for i in range(grid - 1):
			snake.append(along)
		if row + 1 < grid:
			snake.append(Vector3(0, 0, 1))
	position = hero_start()


func box(body: CollisionObject, at: Vector3, half: Vector3) -> CollisionObject:
	var shape := CollisionShape.new()
	shape.shape = BoxShape.new()
	shape.shape.extents = half
	body.add_child(shape)
	body.translation = at
	return body


func tile_position(tile: int) -> Vector3:
	return Vector3(tile % grid - grid / 2, -0.1, tile / grid - grid / 2)


func trigger_position(k: int) -> Vector3:
	var tile := tile_position(4 * k)
	return Vector3(tile.x, 0.5, tile.z)


func mover_position(j: int, f: int) -> Vector3:
	var phase := 2.0 * PI * f / 240.0 + 0.7 * j
	return Vector3(4.0 * sin(phase), 0.45, j - 5)


func hero_start() -> Vector3:
	var tile := tile_position(0)
	return Vector3(tile.x, 0.5, tile.z)


func _on_entered(body: Node) -> void:
	if body == hero:
		entries += 1


# The next pose along the snake: 6 degrees further about the bottom edge of the roll under way.
func next_pose() -> Transform:
	if frame_of_roll == 0:
		var n := snake.size()
		var k := rolls % (2 * n)
		var toward: Vector3 = snake[k] if k < n else -snake[2 * n - 1 - k]
		var offset := 0.5 * toward + Vector3(0, -0.5, 0)
		axis = Vector3(0, 1, 0).cross(offset).normalized()
		pivot = position + offset
	var q := Quat(axis, deg2rad(DEGREES_PER_FRAME))
	position = pivot + q.xform(position - pivot)
	rotation_now = (q * rotation_now).normalized()
	frame_of_roll += 1
	if frame_of_roll == FRAMES_PER_ROLL:
		frame_of_roll = 0
		rolls += 1
	return Transform(Basis(rotation_now), position)


func _physics_process(_delta: float) -> void:
	if frame == 0:
		started = OS.get_ticks_usec()
	if frame == FRAMES:
		print("RESULT frames=%d entries=%d loop_usec=%d" % [FRAMES, entries, OS.get_ticks_usec() - started])
		get_tree().quit()
		return
	hero.global_transform = next_pose()
	hero.linear_velocity = Vector3()
	hero.angular_velocity = Vector3()
	for j in range(MOVERS):
		movers[j].translation = mover_position(j, frame)
	frame += 1
