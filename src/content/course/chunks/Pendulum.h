#pragma once

class Course;

/// Hangs a spiked ball from an arch, to swing across the way at `x`. It strikes an avatar whose feet are at `height`,
/// within 0.7 of `x`. The arch stands in the water 0.8 further on.
void HangPendulum(Course& course, float x, float height = 0);
