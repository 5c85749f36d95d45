// TODO(framework): remove once this layer has sources of its own.
