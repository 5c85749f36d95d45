#pragma once

#include "content/course/kit/Course.h"

/// A steady supply of moving obstacles that cross the track and are taken away again.
struct Feed {
    ObstacleRsc Kind;
    Vector3 Source;
    float SinkZ;    ///< They go when they touch this line.
    float Shortest; ///< Seconds from one to the next, at the hardest.
    float Longest;
    float TravelTime;  ///< Seconds from source to sink, at the most.
    float Stagger = 0; ///< How far along z the source may be moved either way, so that feeds start out of step.
};

void AddFeed(Course& course, const Feed& feed);

/// Places one obstacle through a spawn point, which lets a `ChunkPickup` choose it.
void Spawn(Course& course, ObstacleRsc kind, Vector3 position);
